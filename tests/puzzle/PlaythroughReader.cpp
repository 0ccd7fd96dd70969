/*
 * Parses a scenario text into a Playthrough, line by line, and throws at the first thing that is
 * wrong. Two flags hold the parser's position: before the level, among the steps, or after the
 * outcome, where only counters may follow. Finish then checks that no part is missing before the
 * result is handed out, so a caller gets a complete scenario or an exception.
 */
#include "PlaythroughReader.h"

#include <fstream>
#include <stdexcept>

namespace escape::test {

Playthrough PlaythroughReader::ReadFile(const std::filesystem::path& file) {
  std::ifstream text(file);
  if (!text) {
    throw std::runtime_error(file.string() + ": cannot be read");
  }
  return Read(text, file.string());
}

Playthrough PlaythroughReader::Read(std::istream& text, const std::string& source) {
  PlaythroughReader reader(source);
  std::string line;
  while (std::getline(text, line)) {
    // Counted before blank and comment lines are skipped, so that messages and steps carry the
    // line number an editor shows.
    ++reader.line_;
    // Without a "#", find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string keyword;
    if (words >> keyword) {
      reader.ReadLine(keyword, words);
    }
  }
  reader.Finish();
  return reader.result_;
}

PlaythroughReader::PlaythroughReader(const std::string& source) {
  result_.Source = source;
}

// The order of the branches decides the message. A second "level" or outcome is caught wherever it
// stands, while "tap" after "won" falls through to the counters and is reported as an unknown one.
void PlaythroughReader::ReadLine(std::string_view keyword, std::istringstream& words) {
  if (keyword == "level") {
    if (has_level_) {
      Fail("a second level");
    }
    result_.Level = ReadInt(words, "level number");
    if (result_.Level < 1) {
      Fail("level number " + std::to_string(result_.Level) + " below 1");
    }
    has_level_ = true;
  } else if (!has_level_) {
    Fail("'" + std::string(keyword) + "' before the level");
  } else if (keyword == "won" || keyword == "failed") {
    if (has_outcome_) {
      Fail("a second outcome");
    }
    result_.Outcome.Won = keyword == "won";
    if (!result_.Outcome.Won) {
      result_.Outcome.FailType = ReadFailType(words);
    }
    has_outcome_ = true;
  } else if (!has_outcome_) {
    // ReadStep and ReadCounter check the end of the line themselves, hence the returns past
    // ExpectEnd.
    ReadStep(keyword, words);
    return;
  } else {
    ReadCounter(keyword, words);
    return;
  }
  ExpectEnd(words);
}

void PlaythroughReader::ReadStep(std::string_view keyword, std::istringstream& words) {
  PlaythroughStep step;
  step.Line = line_;
  if (keyword == "tap") {
    const int x = ReadInt(words, "tile x");
    const int y = ReadInt(words, "tile y");
    step.Tile = TileCoord(x, y);
  } else if (keyword == "revive") {
    step.What = PlaythroughStep::Kind::Revive;
    step.FailedAs = ReadFailType(words);
  } else {
    Fail("unknown step '" + std::string(keyword) + "' (tap, revive, won or failed)");
  }
  ExpectEnd(words);
  result_.Steps.push_back(step);
}

void PlaythroughReader::ReadCounter(std::string_view keyword, std::istringstream& words) {
  for (const PlaythroughCounters::Field& field : PlaythroughCounters::Fields()) {
    if (field.Name != keyword) {
      continue;
    }
    // insert reports false for a name already in the set, so a repeat is refused before its value
    // is read.
    if (!counters_read_.insert(std::string(keyword)).second) {
      Fail("counter " + std::string(keyword) + " given twice");
    }
    const int value = ReadInt(words, keyword);
    if (value < 0) {
      Fail("counter " + std::string(keyword) + " below 0");
    }
    result_.Counters.*field.Value = value;
    ExpectEnd(words);
    return;
  }
  Fail("unknown counter '" + std::string(keyword) + "' after the outcome");
}

void PlaythroughReader::Finish() {
  // What is missing has no line of its own.
  line_ = 0;
  // Checked in file order, so an empty text is reported as "no level" and not by its other gaps.
  if (!has_level_) {
    Fail("no level");
  }
  if (result_.Steps.empty()) {
    Fail("no step");
  }
  if (!has_outcome_) {
    Fail("no outcome (won or failed)");
  }
  for (const PlaythroughCounters::Field& field : PlaythroughCounters::Fields()) {
    if (!counters_read_.contains(field.Name)) {
      Fail("counter " + std::string(field.Name) + " missing");
    }
  }
}

// Takes the next word and accepts it only if stoi uses all of it: for "2x" it uses one character
// of two, so the word is refused. Words without a number and numbers too large for int make stoi
// throw and end in the same message.
int PlaythroughReader::ReadInt(std::istringstream& words, std::string_view what) {
  std::string word;
  if (!(words >> word)) {
    Fail(std::string(what) + " missing");
  }
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || used == 0) {
    Fail(std::string(what) + " '" + word + "' is not a whole number");
  }
  return value;
}

GameFailType PlaythroughReader::ReadFailType(std::istringstream& words) {
  std::string word;
  if (!(words >> word)) {
    Fail("fail type missing");
  }
  const std::optional<GameFailType> type = GameFailTypeFromName(word);
  if (!type) {
    Fail("unknown fail type '" + word + "'");
  }
  return *type;
}

// Refuses leftover words, so that "tap 0 2 4" is an error and the 4 is not silently dropped.
void PlaythroughReader::ExpectEnd(std::istringstream& words) {
  std::string extra;
  if (words >> extra) {
    Fail("unexpected '" + extra + "'");
  }
}

void PlaythroughReader::Fail(const std::string& reason) const {
  throw std::runtime_error(result_.Source + (line_ > 0 ? ":" + std::to_string(line_) : "") + ": " + reason);
}

}  // namespace escape::test
