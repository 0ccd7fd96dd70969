/*
 * Builds one play's record: a fresh id, a shared template and setting type, times unset.
 */
#include "framework/pfx/PfxInfo.h"

namespace escape {

PfxInfo::PfxInfo(int pfx_type)
    : Id(id_counter_++),
      PfxType(pfx_type),
      InfoAssetType(pfx_type),
      SoringOrder(-1),
      DelayTime(-1),
      StayTime(-1),
      Motion(PfxMotion::Time),
      Duration(-1),
      DelayDestroy(-1) {}

}  // namespace escape
