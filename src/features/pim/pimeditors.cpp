#include "pim/pimeditors.h"

#include "pim/calendardates.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

TEventEditorValues TEventEditorValues::FromRecord(const TIpodVCal &r)
{
    const auto read = ReadCalendarDateTimeOrNow;
    TEventEditorValues v;
    v.Summary = r.Summary;
    v.Description = r.Description;
    v.Categories = r.Categories;
    v.EventClass = r.EventClass;
    bool ok = false;
    v.Priority = r.Priority.trimmed().toInt(&ok);
    if (!ok)
        v.Priority = 0;
    v.Start = read(r.DtStart);
    v.End = read(r.DtEnd);
    v.UseEnd = !r.DtEnd.isEmpty();
    v.UseAlarm = !r.DAlarm.isEmpty();
    v.Alarm = v.UseAlarm ? read(r.DAlarm) : NowDateTime();
    return v;
}

void TEventEditorValues::Preset(TDateTime value)
{
    Start = End = Alarm = value;
}

TIpodVCal TEventEditorValues::ToRecord() const
{
    TIpodVCal r;
    r.Summary = Summary;
    r.Description = Description;
    r.Categories = Categories;
    r.EventClass = EventClass;
    r.Priority = QString::number(Priority);
    r.DtStart = FormatCalendarDateTime(Start);
    r.DtEnd = UseEnd ? FormatCalendarDateTime(End) : QString();
    r.DAlarm = UseAlarm ? FormatCalendarDateTime(Alarm) : QString();
    return r;
}

namespace {

// Caption and field of each editor row, in the order the editor shows them.
struct TContactField
{
    const char *FCaption; // translated where shown
    QString TIpodVCF::*FField;
};
const TContactField kContactFields[] = {
    {QT_TRANSLATE_NOOP("ContactEditor", "フルネーム"), &TIpodVCF::FullName},
    {QT_TRANSLATE_NOOP("ContactEditor", "役職"), &TIpodVCF::JobTitle},
    {QT_TRANSLATE_NOOP("ContactEditor", "所属"), &TIpodVCF::Org},
    {QT_TRANSLATE_NOOP("ContactEditor", "携帯電話番号"), &TIpodVCF::CellPhone},
    {QT_TRANSLATE_NOOP("ContactEditor", "会社電話番号"), &TIpodVCF::WorkPhone},
    {QT_TRANSLATE_NOOP("ContactEditor", "自宅電話番号"), &TIpodVCF::HomePhone},
    {QT_TRANSLATE_NOOP("ContactEditor", "メールアドレス"), &TIpodVCF::Email},
    {"URL", &TIpodVCF::Url},
    {QT_TRANSLATE_NOOP("ContactEditor", "会社住所"), &TIpodVCF::WorkAddress},
    {QT_TRANSLATE_NOOP("ContactEditor", "自宅住所"), &TIpodVCF::HomeAddress},
    {QT_TRANSLATE_NOOP("ContactEditor", "コメント"), &TIpodVCF::Note},
};

const char *const kFamilyName = QT_TRANSLATE_NOOP("ContactEditor", "姓");
const char *const kGivenName = QT_TRANSLATE_NOOP("ContactEditor", "名");

/// The parts of a structured name (family;given;middle;prefix;suffix), split at the unescaped ";".
QStringList NameParts(const QString &name)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == u'\\' && i + 1 < name.size()) {
            parts.last() += name.mid(i, 2);
            ++i;
        } else if (name.at(i) == u';') {
            parts.append(QString());
        } else {
            parts.last() += name.at(i);
        }
    }
    return parts;
}

/// A name part typed in the editor, its ";" escaped so that it stays one part (escapes kept as they are).
QString EscapeNamePart(const QString &part)
{
    QString escaped;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (part.at(i) == u'\\' && i + 1 < part.size()) {
            escaped += part.mid(i, 2);
            ++i;
        } else {
            if (part.at(i) == u';')
                escaped += u'\\';
            escaped += part.at(i);
        }
    }
    return escaped;
}
} // namespace

TTaskEditorValues TTaskEditorValues::FromRecord(const TVTodoObj &record)
{
    return {record.Summary, record.Description, ReadCalendarDateTimeOrNow(record.Due)};
}

TVTodoObj TTaskEditorValues::ToRecord() const
{
    return {Summary, FormatCalendarDateTime(Due), Description};
}

QList<TContactEditorRow> ContactEditorRows(const TIpodVCF &record)
{
    const QStringList name = NameParts(record.Name);
    QList<TContactEditorRow> rows{{QCoreApplication::translate("ContactEditor", kFamilyName), name.value(0)},
                                  {QCoreApplication::translate("ContactEditor", kGivenName), name.value(1)}};
    for (const TContactField &f : kContactFields)
        rows.append({QCoreApplication::translate("ContactEditor", f.FCaption), record.*f.FField});
    return rows;
}

TIpodVCF ContactFromEditorRows(const QList<TContactEditorRow> &rows, const TIpodVCF &original)
{
    TIpodVCF record;
    QStringList name = NameParts(original.Name);
    while (name.size() < 2)
        name.append(QString());
    for (const TContactEditorRow &row : rows) {
        if (row.FCaption == QCoreApplication::translate("ContactEditor", kFamilyName))
            name[0] = EscapeNamePart(row.FValue);
        else if (row.FCaption == QCoreApplication::translate("ContactEditor", kGivenName))
            name[1] = EscapeNamePart(row.FValue);
        for (const TContactField &f : kContactFields)
            if (row.FCaption == QCoreApplication::translate("ContactEditor", f.FCaption))
                record.*f.FField = row.FValue;
    }
    // Empty parts at the end are left off: "Doe" alone stays "Doe", "Doe;Jane" stays as it was.
    while (!name.isEmpty() && name.last().isEmpty())
        name.removeLast();
    record.Name = name.join(u';');
    return record;
}

QString ContactRowEditTitle(const TContactEditorRow &row)
{
    //: Title of the input box; %1 is the contact field's caption
    return QCoreApplication::translate("ContactEditor", "%1 の編集").arg(row.FCaption);
}

QString ContactRowEditPrompt()
{
    return QCoreApplication::translate("ContactEditor", "テキストを入力してください");
}

QString TCalendarMonth::YearMonthLabel() const
{
    //: The month view's label: a QDate format (yyyy year, MM month number, MMMM month name)
    return FDate.toString(tr("yyyy'年'MM'月'"));
}
