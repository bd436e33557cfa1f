/*
 * Keeps the best results in memory and writes them back to the store as one text. The constructor
 * parses the stored text once; after that Best answers from the map, and RecordWin rewrites the
 * whole text when a result improves. The furthest level is not cached: Reached and Reach read it
 * from the store on each call.
 */
#include "game/journey/LevelRecords.h"

#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/DecimalText.h"
#include "game/level/LevelLimits.h"

#include <algorithm>

namespace Tarnwick::Game {

namespace {

// One "LEVEL:STARS:MOVES" entry, within the bounds; false when it is not one.
bool ReadRecordEntry(std::string_view entry, int& level, LevelRecord& record)
{
    const std::size_t first = entry.find(':');
    // Without a first colon the search is not repeated: npos + 1 would wrap to 0 and start over.
    const std::size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    if (!Framework::DecimalText::TryParse(entry.substr(0, first), level) ||
        !Framework::DecimalText::TryParse(entry.substr(first + 1, second - first - 1), record.stars) ||
        !Framework::DecimalText::TryParse(entry.substr(second + 1), record.movesUsed)) {
        return false;
    }
    return level >= 1 && level <= LevelRecords::MaxLevel && record.stars >= 1 && record.stars <= 3 &&
           record.movesUsed >= 0 && record.movesUsed <= LevelLimits::MaxMoves;
}

} // namespace

LevelRecords::LevelRecords(Engine::IKeyValueStore& store) : _store(store)
{
    _records = Parse(_store.GetString(RecordsKey, ""));
}

LevelRecord LevelRecords::Best(int level) const
{
    const auto found = _records.find(level);
    return found != _records.end() ? found->second : LevelRecord();
}

LevelRecord LevelRecords::RecordWin(int level, const LevelRecord& win)
{
    const LevelRecord before = Best(level);
    if (level < 1 || level > MaxLevel || !win.IsWon()) {
        return before;
    }
    const LevelRecord after = before.With(win);
    // An equal or worse win leaves the record as it was and costs no write to the store.
    if (after != before) {
        _records[level] = after;
        _store.SetString(RecordsKey, Format(_records));
    }
    return after;
}

int LevelRecords::Reached(int currentLevel) const
{
    const int stored = _store.GetInt(ReachedKey, 1);
    return std::clamp(std::max(stored, currentLevel), 1, MaxLevel);
}

void LevelRecords::Reach(int level)
{
    const int reached = std::clamp(level, 1, MaxLevel);
    // The default here is 0, not the 1 that Reached uses, so that reaching level 1 is stored when
    // the key is absent.
    if (reached > _store.GetInt(ReachedKey, 0)) {
        _store.SetInt(ReachedKey, reached);
    }
}

void LevelRecords::Clear()
{
    _records.clear();
    _store.DeleteKey(RecordsKey);
    _store.DeleteKey(ReachedKey);
}

std::map<int, LevelRecord> LevelRecords::Parse(std::string_view text)
{
    std::map<int, LevelRecord> records;
    if (text.size() > MaxTextLength) {
        return records;
    }
    std::size_t entries = 0;
    while (!text.empty() && entries < MaxRecords) {
        // For the last entry find gives npos, which the minimum turns into the text's length.
        const std::size_t end = std::min(text.find(';'), text.size());
        int level = 0;
        LevelRecord record;
        if (ReadRecordEntry(text.substr(0, end), level, record)) {
            // A level listed twice is merged: "4:2:9;4:3:12" reads as 3 stars in 9 moves.
            records[level] = records[level].With(record);
        }
        // Skipped entries count too, so junk cannot stretch the loop past MaxRecords.
        ++entries;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return records;
}

std::string LevelRecords::Format(const std::map<int, LevelRecord>& records)
{
    std::string text;
    for (const auto& entry : records) {
        const LevelRecord& record = entry.second;
        if (!text.empty()) {
            text += ';';
        }
        text += std::to_string(entry.first) + ':' + std::to_string(record.stars) + ':' +
                std::to_string(record.movesUsed);
    }
    return text;
}

} // namespace Tarnwick::Game
