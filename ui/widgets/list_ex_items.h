#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// The rows of a menu list with their item data and the selection. Indexes outside the rows are
// ignored by every setter and read as empty.
class ListExItems {
  public:
    // Appends a row with item data 0 and makes it the newest.
    void Add(std::string_view text);
    // Later rows move up by one. When the last row was selected nothing stays selected.
    void Remove(int index);
    void Clear();

    int Count() const { return static_cast<int>(texts_.size()); }
    bool Contains(int index) const { return index >= 0 && index < Count(); }

    const std::string& Text(int index) const;
    void SetText(int index, std::string_view text);
    std::int32_t Data(int index) const;
    void SetData(int index, std::int32_t data);

    // -1 when nothing is selected.
    int Selected() const { return selected_; }
    // -1 clears the selection; any other index outside the rows is ignored.
    void Select(int index);
    // Where the last Add put its row.
    int Newest() const { return newest_; }

    const std::vector<std::string>& Texts() const { return texts_; }

  private:
    std::vector<std::string> texts_;
    std::vector<std::int32_t> data_;  // beside texts_, one per row
    int selected_ = -1;
    int newest_ = 0;
};

}  // namespace zem
