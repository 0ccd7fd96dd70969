#pragma once

namespace escape {

class ConfigRecordReader;

// Tables whose rows carry no fields: their files still load, as maps of empty rows.

struct BoosterDescCfg {
  void ReadFrom(const ConfigRecordReader&) {}
};

struct CfgProp {
  void ReadFrom(const ConfigRecordReader&) {}
};

struct GameRevive {
  void ReadFrom(const ConfigRecordReader&) {}
};

struct GameShopAdBox {
  void ReadFrom(const ConfigRecordReader&) {}
};

struct LevelDifficulty {
  void ReadFrom(const ConfigRecordReader&) {}
};

struct UserDifficultyLevel {
  void ReadFrom(const ConfigRecordReader&) {}
};

}  // namespace escape
