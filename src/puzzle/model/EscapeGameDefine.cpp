/*
 * Hands out ids by post-increment, so the first call returns 1.
 */
#include "puzzle/model/EscapeGameDefine.h"

namespace escape {

namespace {
int next_content_id = 1;
}  // namespace

int EscapeGameDefine::MapContentIdGenerate() {
  return next_content_id++;
}

}  // namespace escape
