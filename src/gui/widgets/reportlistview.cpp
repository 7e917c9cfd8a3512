#include "gui/widgets/reportlistview.h"

#include "common/reportlistmodel.h"
#include "gui/widgets/keyboardaids.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

QColor TStripedRowDelegate::RowColor(int row)
{
    return row % 2 == 0 ? QColor(Qt::white) : QColor(237, 243, 254);
}

void TStripedRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = RowColor(index.row());
}

void TShownColumnsModel::SetHidden(const QSet<int> &columns)
{
    if (columns == FHidden)
        return;
    FHidden = columns;
    invalidateFilter();
}

bool TShownColumnsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return !FHidden.contains(sourceColumn);
}

TReportListView::TReportListView(QWidget *parent) : QTableView(parent), FShown(new TShownColumnsModel(this))
{
    FShown->setDynamicSortFilter(false); // the list sorts itself
    // A reset gives the header its default widths; the user's widths come back after it.
    connect(FShown, &QAbstractItemModel::modelAboutToBeReset, this, [this] { FFitting = true; });
    connect(FShown, &QAbstractItemModel::modelReset, this, [this] {
        FFitting = false;
        ApplyHiddenColumns();
    });
    setItemDelegate(new TStripedRowDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, &TReportListView::ShowHeaderMenu);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Only a drag is the user's width; the last shown column takes what is left and has none.
        if (FFitting || width <= 0 || !model() || column == LastShownColumn())
            return;
        // The widths shown become the columns' own, the last one's what is left of the view: the layout the
        // user made stays as it is across reloads and restarts, and grows in proportion with the view.
        const int last = LastShownColumn();
        int used = 0;
        for (int shown = 0; shown < model()->columnCount(); ++shown)
            if (shown != last) {
                FWidths.insert(Caption(shown), columnWidth(shown));
                used += columnWidth(shown);
            }
        if (last >= 0)
            FWidths.insert(Caption(last),
                           qMax(horizontalHeader()->minimumSectionSize(), viewport()->width() - used));
        FScale = 1.0;
        emit ColumnsChanged();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (FModel && FModel->Sortable() && SourceColumn(column) >= 0)
            FModel->ColumnClick(SourceColumn(column));
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (FModel && index.isValid())
            emit ItemActivated(FModel->ItemOfRow(index.row()));
    });
}

void TReportListView::SetReportModel(TReportListModel *model)
{
    FModel = model;
    const QScopedValueRollback<bool> quiet(FFitting, true);
    FShown->setSourceModel(model);
    if (QTableView::model() != FShown)
        setModel(FShown);
    ApplyHiddenColumns();
}

QString TReportListView::Caption(int column) const
{
    return FModel ? FModel->ColumnCaption(SourceColumn(column)) : QString();
}

int TReportListView::LastShownColumn() const
{
    return model() ? model()->columnCount() - 1 : -1;
}

void TReportListView::SetHiddenColumns(const QStringList &captions)
{
    FHiddenColumns = captions;
    ApplyHiddenColumns();
}

void TReportListView::ApplyHiddenColumns()
{
    FShownColumns.clear();
    QSet<int> hidden;
    for (int column = 0; FModel && column < FModel->columnCount(); ++column) {
        if (FHiddenColumns.contains(FModel->ColumnCaption(column)))
            hidden.insert(column);
        else
            FShownColumns.append(column);
    }
    {
        const QScopedValueRollback<bool> quiet(FFitting, true);
        FShown->SetHidden(hidden);
    }
    FitColumns();
}

void TReportListView::FitColumns()
{
    if (!model())
        return;
    const QScopedValueRollback<bool> quiet(FFitting, true);
    const int fallback = horizontalHeader()->defaultSectionSize();
    int total = 0;
    for (int column = 0; column < model()->columnCount(); ++column)
        total += FWidths.value(Caption(column), fallback);
    const int room = viewport()->width();
    FScale = total > 0 && room > total ? double(room) / total : 1.0;
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnWidth(column, int(FWidths.value(Caption(column), fallback) * FScale));
}

void TReportListView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    FitColumns();
}

void TReportListView::ShowHeaderMenu(const QPoint &position)
{
    if (!FModel)
        return;
    QMenu menu(this);
    menu.setObjectName(u"HeaderMenu"_s);
    for (int column = 0; column < FModel->columnCount(); ++column) {
        const QString caption = FModel->ColumnCaption(column);
        QAction *action = menu.addAction(caption);
        action->setCheckable(true);
        action->setChecked(!FHiddenColumns.contains(caption));
        // The first column always stays: a list without columns could not bring its menu back.
        action->setEnabled(column > 0);
        connect(action, &QAction::toggled, this, [this, caption](bool shown) {
            if (shown)
                FHiddenColumns.removeAll(caption);
            else if (!FHiddenColumns.contains(caption))
                FHiddenColumns.append(caption);
            ApplyHiddenColumns();
            emit ColumnsChanged();
        });
    }
    menu.exec(horizontalHeader()->viewport()->mapToGlobal(position));
}

void TReportListView::SetColumnWidths(const QList<int> &widths)
{
    for (qsizetype column = 0; FModel && column < widths.size(); ++column)
        if (widths.at(column) > 0)
            FWidths.insert(FModel->ColumnCaption(int(column)), widths.at(column));
    FitColumns();
}

int TReportListView::CurrentItem() const
{
    return FModel && currentIndex().isValid() ? FModel->ItemOfRow(currentIndex().row()) : -1;
}

QList<int> TReportListView::SelectedItems() const
{
    QList<int> items;
    if (!FModel || !selectionModel())
        return items;
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : std::as_const(rows))
        items.append(FModel->ItemOfRow(row.row()));
    return items;
}

void TReportListView::SelectItem(int item)
{
    if (!FModel)
        return;
    const int row = FModel->RowOfItem(item);
    if (row < 0)
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TReportListView::reset()
{
    QTableView::reset();
    // Rows that arrive while the list is its window's focus (also when it is filled behind the progress
    // window, which has the keyboard meanwhile) get a marked row, so that Space and Enter act on what the
    // user sees. Once the reset is through: the selection model clears itself after the view.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (window()->focusWidget() == this)
                SelectFocusedRow(this);
        },
        Qt::QueuedConnection);
}

void TReportListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && FModel && currentIndex().isValid()) {
        emit ItemActivated(FModel->ItemOfRow(currentIndex().row()));
        return;
    }
    // Space ticks the current row's box whichever cell of the row has the focus.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && FModel &&
        FModel->Checkable() && currentIndex().isValid()) {
        const int item = FModel->ItemOfRow(currentIndex().row());
        FModel->SetItemChecked(item, !FModel->ItemChecked(item));
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex TReportListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // In a list of rows Home and End go to the first and the last row, not along the row's cells.
    if ((cursorAction != MoveHome && cursorAction != MoveEnd) || selectionBehavior() != SelectRows)
        return QTableView::moveCursor(cursorAction, modifiers);
    const QModelIndex current = currentIndex();
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers | Qt::ControlModifier);
    return current.isValid() && target.isValid() ? target.siblingAtColumn(current.column()) : target;
}
