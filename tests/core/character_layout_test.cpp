#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "core/database_records.h"

namespace zem {
namespace {

// Records the offset of every field as the layout visits it.
class OffsetRecorder {
  public:
    template <typename T>
    void operator()(std::string_view name, const T& value) {
        offsets_.emplace(std::string(name), writer_.Bytes().size());
        writer_(name, value);
    }
    std::size_t Offset(const std::string& name) const { return offsets_.at(name); }
    std::size_t Size() const { return writer_.Bytes().size(); }

  private:
    std::map<std::string, std::size_t> offsets_;
    ByteWriter writer_;
};

template <typename Record>
OffsetRecorder Layout(const Record& record) {
    OffsetRecorder recorder;
    VisitFields(recorder, record);
    return recorder;
}

TEST(CharacterLayout, RecordSizesMatchTheFiles) {
    EXPECT_EQ(Layout(Character{}).Size(), kCharacterRecordSize);
    EXPECT_EQ(Layout(ItemDef{}).Size(), kItemRecordSize);
    EXPECT_EQ(Layout(SpellDef{}).Size(), kSpellRecordSize);
    EXPECT_EQ(Layout(TrapDef{}).Size(), kTrapRecordSize);
    EXPECT_EQ(Layout(SkillDef{}).Size(), kSkillRecordSize);
    EXPECT_EQ(Layout(Inhabitant{}).Size(), kInhabitantRecordSize);
}

}  // namespace
}  // namespace zem
