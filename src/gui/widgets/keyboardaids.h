#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QCoreApplication;
class QWidget;

/// Names a command's key at the end of its button's tip, "… (F9)", so that the key is seen before use.
void NameKeyInTip(QWidget *button, const QString &key);

/// Selects the row that has the focus frame when nothing is selected, so that Enter, Space and the
/// commands act on the row the user sees marked.
void SelectFocusedRow(QAbstractItemView *view);

/// Keys that every window of the program answers the same way, whatever widget has the focus:
/// Enter (Return or the keypad's Enter) presses the focused push or tool button, and Shift+F10 opens the
/// focused widget's context menu as the Menu key does. A list that takes the focus with nothing selected
/// selects its focused row, and the focus frame is shown whether the focus came by keyboard or mouse.
class TKeyboardAids : public QObject
{
    Q_OBJECT
public:
    /// Puts the aids on the application once; later calls do nothing.
    static void Install(QCoreApplication *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
