/*
 * Queues texts and passes them one at a time to the show callback. Each batch has a follow-up that
 * runs once it ends. A single-shot timer or a call to Advance moves to the next text.
 */
#include "ui/battle/text_pacer.h"

#include <utility>

namespace zem {

TextPacer::TextPacer(ShowText show) : show_(std::move(show)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TextPacer::Advance);
}

void TextPacer::Play(std::vector<std::string> texts, std::function<void()> then) {
    // Texts left over from a cut-short batch are shown at once. Their follow-up is replaced below.
    while (!waiting_.empty()) {
        show_(waiting_.front());
        waiting_.pop_front();
    }
    waiting_.assign(std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    then_ = std::move(then);
    playing_ = true;
    if (waiting_.empty()) {
        // An empty batch finishes immediately, because playing_ is already true.
        Advance();
        return;
    }
    ShowNext();
}

void TextPacer::Advance() {
    if (!playing_)
        return;
    timer_.stop();
    if (!waiting_.empty()) {
        ShowNext();
        return;
    }
    playing_ = false;
    // What follows may play the next batch at once.
    if (std::function<void()> then = std::exchange(then_, {}))
        then();
}

void TextPacer::ShowNext() {
    const std::string text = std::move(waiting_.front());
    waiting_.pop_front();
    show_(text);
    // With no delay the timer stays off, and only Advance moves on.
    if (delay_.count() > 0)
        timer_.start(delay_);
}

void TextPacer::Stop() {
    timer_.stop();
    waiting_.clear();
    then_ = {};
    playing_ = false;
}

}  // namespace zem
