#include "pim/kiruvcal.h"

using namespace Qt::Literals::StringLiterals;

bool TKiruCalendarFile::IsValid() const
{
    // "vcalender" is how every file this program writes spells it.
    return GetValue(u"begin"_s).toLower() == u"vcalender"_s && !GetValue(u"version"_s).isEmpty();
}

QString TKiruCalendarFile::InvalidMarker() const
{
    return u"不正なVCARD Calenderファイルです"_s;
}

QStringList TKiruCalendarFile::Skeleton() const
{
    return {u"BEGIN:vcalender"_s, u"VERSION:2.0"_s, u"BEGIN:"_s + FComponent, u"END:"_s + FComponent,
            u"END:vcalender"_s};
}

int TKiruCalendarFile::AnchorLine() const
{
    return FindProperty(u"begin"_s, FComponent);
}

TKiruVCal::TKiruVCal(const QString &fileName) : TKiruCalendarFile(u"vevent"_s)
{
    Open(fileName);
}

namespace {

constexpr TPropertyField<TIpodVCal> kEventFields[] = {
    {u"SUMMARY", &TIpodVCal::Summary},       {u"DTSTART", &TIpodVCal::DtStart},
    {u"DTEND", &TIpodVCal::DtEnd},           {u"DALARM", &TIpodVCal::DAlarm},
    {u"CATEGORIES", &TIpodVCal::Categories}, {u"PRIORITY", &TIpodVCal::Priority},
    {u"CLASS", &TIpodVCal::EventClass},      {u"DESCRIPTION", &TIpodVCal::Description},
};

} // namespace

TIpodVCal TKiruVCal::GetRecord() const
{
    return ReadRecord<TIpodVCal>(kEventFields);
}

void TKiruVCal::SetRecord(const TIpodVCal &record)
{
    WriteRecord<TIpodVCal>(kEventFields, record);
}
