/*
 * Holds rows as two parallel vectors, texts and item data, kept the same length by Add, Remove and
 * Clear, beside the selected index and the index of the last added row. Every accessor checks
 * Contains first, so bad indexes read as kNoText or 0 and change nothing.
 */
#include "ui/widgets/list_ex_items.h"

namespace zem {
namespace {

// A shared empty string lets Text return a reference for any index.
const std::string kNoText;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

void ListExItems::Add(std::string_view text) {
    texts_.emplace_back(text);
    data_.push_back(0);
    newest_ = Count() - 1;
}

void ListExItems::Remove(int index) {
    if (!Contains(index))
        return;
    const bool lastSelected = selected_ == Count() - 1;
    texts_.erase(texts_.begin() + index);
    data_.erase(data_.begin() + index);
    if (lastSelected)
        selected_ = -1;
}

void ListExItems::Clear() {
    texts_.clear();
    data_.clear();
    selected_ = -1;
}

const std::string& ListExItems::Text(int index) const {
    return Contains(index) ? texts_[At(index)] : kNoText;
}

void ListExItems::SetText(int index, std::string_view text) {
    if (Contains(index))
        texts_[At(index)] = text;
}

std::int32_t ListExItems::Data(int index) const {
    return Contains(index) ? data_[At(index)] : 0;
}

void ListExItems::SetData(int index, std::int32_t data) {
    if (Contains(index))
        data_[At(index)] = data;
}

void ListExItems::Select(int index) {
    if (index == -1 || Contains(index))
        selected_ = index;
}

}  // namespace zem
