/*
 * Copies named fields from a configuration reader into the analytics records. As with any ReadFrom
 * of this form, the quoted name selects the source value and the second argument is the member
 * that receives it, so the pairing has to be kept when lines are moved or copied.
 */
#include "framework/AnalyticsConfigRecords.h"

#include "framework/ConfigRecordReader.h"

namespace escape {

void CfgLogAdRevenue::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("SourceType", SourceType);
  reader.Field("EventName", EventName);
  reader.Field("EventValue", EventValue);
  reader.Field("Repeat", Repeat);
  reader.Field("ContainIap", ContainIap);
  reader.Field("ContainAd", ContainAd);
}

void CfgLogCountTriggerPoint::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("SourceType", SourceType);
  reader.Field("TriggerPoint", TriggerPoint);
  reader.Field("AllLog", AllLog);
  reader.Field("AllLogParamKey", AllLogParamKey);
  reader.Field("NumLog", NumLog);
  reader.Field("NumLogParamKey", NumLogParamKey);
  reader.Field("NumLogCanRepeat", NumLogCanRepeat);
  reader.Field("TriggerCount", TriggerCount);
}

void EventCodesFacebook::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("EventName", EventName);
}

void EventCodesFirebase::ReadFrom(const ConfigRecordReader& reader) {
  // Same field name as the record above, but read into a separate type.
  reader.Field("EventName", EventName);
}

void FireBaseAdUpAdRevenue::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("EventName", EventName);
  reader.Field("EventValue", EventValue);
}

}  // namespace escape
