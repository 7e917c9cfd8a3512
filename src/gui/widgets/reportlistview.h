#pragma once

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

class TReportListModel;

/// Shades a report list's rows: white for even positions, light blue for odd ones.
class TStripedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor RowColor(int row);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

/// Leaves a report list's hidden columns out, so that neither the view nor a screen reader sees them; rows
/// stay as the list has them.
class TShownColumnsModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    /// The list's columns to leave out.
    void SetHidden(const QSet<int> &columns);

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    bool filterAcceptsRow(int, const QModelIndex &) const override { return true; }

private:
    QSet<int> FHidden;
};

/// The view of a report list: whole-row selection, fixed row heights, striped rows, and a header
/// whose clicks sort the model (when it has a sort state) with the arrow on the sorted caption. Widths and
/// hidden columns belong to the columns' captions, so that they carry over to another model with the
/// same columns and survive reloads; width to spare is shared by the shown columns. Hidden columns are not
/// in the view at all: its model() is the list with them left out, and ReportModel() the list itself.
class TReportListView : public QTableView
{
    Q_OBJECT
public:
    explicit TReportListView(QWidget *parent = nullptr);

    /// Sets the model; header clicks go to its column sorting when it is sortable.
    void SetReportModel(TReportListModel *model);
    TReportListModel *ReportModel() const { return FModel; }
    /// Column widths in pixels, in the list's column order (0 or less: the default).
    void SetColumnWidths(const QList<int> &widths);
    /// The width of the column with this caption as set or dragged (before sharing width to spare); 0
    /// for a column without a width of its own.
    int ColumnWidth(const QString &caption) const { return FWidths.value(caption, 0); }
    /// Columns hidden until the user shows them from the header's menu, named by their captions (so
    /// that they stay hidden in another model with the same columns). The menu lists every column.
    void SetHiddenColumns(const QStringList &captions);
    const QStringList &HiddenColumns() const { return FHiddenColumns; }
    bool ColumnShown(const QString &caption) const { return !FHiddenColumns.contains(caption); }
    /// The item of the current row; -1 for none.
    int CurrentItem() const;
    /// The items of the selected rows, in the order shown.
    QList<int> SelectedItems() const;
    /// Makes the item's row current and selected, and scrolls to it.
    void SelectItem(int item);
    /// After the rows changed: the list that has its window's focus marks its focused row.
    void reset() override;

signals:
    /// Enter or a double click on a row.
    void ItemActivated(int item);
    /// The user showed, hid or resized a column.
    void ColumnsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    /// The list's column that a column of the view shows.
    int SourceColumn(int column) const { return FShownColumns.value(column, -1); }
    /// The caption of a column of the view.
    QString Caption(int column) const;
    int LastShownColumn() const;
    void ApplyHiddenColumns();
    /// Gives each shown column its own width, grown in proportion when the view has width to spare.
    void FitColumns();
    void ShowHeaderMenu(const QPoint &position);

    TReportListModel *FModel = nullptr;
    TShownColumnsModel *FShown = nullptr;
    QList<int> FShownColumns;    // by column of the view: the list's column
    QHash<QString, int> FWidths; // by caption: the widths set or dragged, before sharing the spare
    QStringList FHiddenColumns;
    double FScale = 1.0; // how much the shown widths are grown by
    bool FFitting = false;
};
