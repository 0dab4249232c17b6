/*
 * Reads a music file into bytes with ReadMidiFile, which returns an empty result and fills the
 * error string when it refuses. Each test builds its files in a temporary folder and checks either
 * the exact bytes read back or the exact refusal text.
 */
#include "config/midi_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// The smallest MIDI file: a header and one empty track.
const std::string kMidi("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk\0\0\0\x04\0\xFF\x2F\0", 26);

TEST(MidiFileTest, AMidiFileIsReadWhole) {
    TempFolder folder;
    std::string error;
    // Write returns the full path of the file it made, and that path goes straight to the reader.
    const auto bytes = ReadMidiFile(folder.Write("a.mid", kMidi), error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kMidi);
}

// Anything else is refused with the reason, and nothing waits on a pipe or reads a huge file.
TEST(MidiFileTest, WhatIsNotAMidiFileIsRefusedAndSaysWhy) {
    TempFolder folder;
    folder.Write("text.mid", "not music at all");
    // The cut copy and the copy with another four-byte tag at the start must both fail the content
    // check.
    folder.Write("short.mid", kMidi.substr(0, 13));
    folder.Write("riff.mid", "RIFF" + kMidi.substr(4));
    folder.Write("large.mid", kMidi);
    // Growing the valid file with zero bytes to one past kLargestMidiFile keeps its start intact,
    // so only the size can explain the refusal.
    std::filesystem::resize_file(folder / "large.mid", kLargestMidiFile + 1);
    std::filesystem::create_directory(folder / "folder.mid");
    // A FIFO with no writer blocks a plain open for reading, so this test would hang if
    // ReadMidiFile tried to read it.
    ASSERT_EQ(mkfifo((folder / "pipe.mid").c_str(), 0600), 0);
    const std::pair<const char*, const char*> rows[] = {
        {"missing.mid", "it is not there"},
        {"folder.mid", "it is not a plain file"},
        {"pipe.mid", "it is not a plain file"},
        {"large.mid", "it is far too large for a MIDI file"},
        {"text.mid", "it is not a MIDI file"},
        {"short.mid", "it is not a MIDI file"},
        {"riff.mid", "it is not a MIDI file"},
    };
    for (const auto& [name, reason] : rows) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ReadMidiFile(folder / name, error));
        // Every message has the same shape: the full path, a colon, then the reason.
        EXPECT_EQ(error, "cannot play the music file " + (folder / name).string() + ": " + reason);
    }
}

}  // namespace
}  // namespace zem
