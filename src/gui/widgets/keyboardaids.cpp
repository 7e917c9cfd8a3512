#include "gui/widgets/keyboardaids.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

void TKeyboardAids::Install(QCoreApplication *application)
{
    if (!application ||
        application->findChild<TKeyboardAids *>(u"KeyboardAids"_s, Qt::FindDirectChildrenOnly))
        return;
    auto *aids = new TKeyboardAids(application);
    aids->setObjectName(u"KeyboardAids"_s);
    application->installEventFilter(aids);
}

namespace {
/// Where the menu of a keyboard request opens: at the current row of a list, else in the widget's middle.
void OpenContextMenu(QWidget *widget)
{
    QWidget *target = widget;
    QPoint at = widget->rect().center();
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        target = view->viewport();
        const QRect row = view->visualRect(view->currentIndex());
        at = row.isValid() && target->rect().intersects(row) ? row.center() : target->rect().center();
    }
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &menu);
}
} // namespace

void NameKeyInTip(QWidget *button, const QString &key)
{
    const QString tip = button->toolTip();
    button->setToolTip(tip.isEmpty() ? key : u"%1 (%2)"_s.arg(tip, key));
}

void SelectFocusedRow(QAbstractItemView *view)
{
    QItemSelectionModel *selection = view->selectionModel();
    QAbstractItemModel *model = view->model();
    if (!selection || !model || selection->hasSelection() ||
        view->selectionMode() == QAbstractItemView::NoSelection || model->rowCount(view->rootIndex()) == 0)
        return;
    QModelIndex row = view->currentIndex();
    if (!row.isValid())
        row = model->index(0, 0, view->rootIndex());
    const auto rows = view->selectionBehavior() == QAbstractItemView::SelectRows
                          ? QItemSelectionModel::Rows
                          : QItemSelectionModel::NoUpdate;
    selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | rows);
}

bool TKeyboardAids::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            // The focus frame is drawn however the focus came, so that it is always seen where it is.
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                SelectFocusedRow(view);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first receiver of a key press acts: the same event then travels up to the parents.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget != QApplication::focusWidget())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) &&
            button->isEnabled()) {
            button->animateClick();
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        if (widget->contextMenuPolicy() == Qt::NoContextMenu ||
            widget->contextMenuPolicy() == Qt::PreventContextMenu)
            return false;
        OpenContextMenu(widget);
        return true;
    }
    return false;
}
