/*
 * Checks that the monster picture widget loads the file that a "画像" settings entry names, whether
 * the entry holds a name inside the picture folder or a full path. The widget must take the
 * picture's size, stand where PlaceMonsterPicture puts it in its parent area, and hide with a null
 * image when there is nothing to show. The fixture writes the picture files and the settings
 * entries before each test and builds the widget on the same store and folder. A file that cannot
 * be read makes Show return a message, while a missing entry or a missing file returns an empty
 * string.
 */
#include "ui/widgets/monster_picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include "config/monster_picture.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::TempFolder;

// A white 1 × 1 GIF; Qt reads GIF but does not write it.
const std::string kGif(
    "GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);

class MonsterPictureWidgetTest : public ::testing::Test {
  protected:
    // Entries for "スライム" and "ゴブリン" should both give the same 64 × 48 picture, one by a bare name
    // and one by a full path. "missing.bmp" is never written, "broken.bmp" holds text, and "ドラゴン"
    // has no entry at all.
    MonsterPictureWidgetTest() {
        area.resize(640, 480);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString((folder / "slime.bmp").string()), "BMP");
        picture.save(QString::fromStdString((folder / "goblin.jpg").string()), "JPG");
        folder.Write("bat.gif", kGif);
        folder.Write("broken.bmp", "not a picture");
        settings.Write("画像", "スライム", "slime.bmp");
        settings.Write("画像", "ゴブリン", (folder / "goblin.jpg").string());
        settings.Write("画像", "コウモリ", "bat.gif");
        settings.Write("画像", "ゾンビ", "broken.bmp");
        settings.Write("画像", "オーク", "missing.bmp");
    }

    TempFolder folder;
    MemorySettingsStore settings;
    QWidget area;
    // The widget gets `area` as its Qt parent, so it is destroyed along with `area`. Its
    // initializer reads `settings` and `folder`, which are built first only because they are
    // declared above it.
    MonsterPicture* picMonster = new MonsterPicture(&area, settings, folder.Path());
};

TEST_F(MonsterPictureWidgetTest, APictureShowsPlacedInItsArea) {
    const std::pair<const char*, QSize> rows[] = {
        {"スライム", {64, 48}}, {"ゴブリン", {64, 48}}, {"コウモリ", {1, 1}}};
    for (const auto& [name, size] : rows) {
        SCOPED_TRACE(name);
        // A scale of 2.0 is handed to PlaceMonsterPicture unchanged, so the expected box is
        // computed from the picture size, the scale and the 640 × 480 area.
        EXPECT_EQ(picMonster->Show(name, 2.0), "");
        EXPECT_FALSE(picMonster->isHidden());
        EXPECT_EQ(picMonster->Image().size(), size);
        const PictureBox box = PlaceMonsterPicture(size.width(), size.height(), 2.0, 640, 480);
        EXPECT_EQ(picMonster->geometry(), QRect(box.x, box.y, box.width, box.height));
    }
    area.resize(320, 240);
    // Place recomputes the box against the resized area for the last picture shown, which is the 1
    // × 1 one from the final row.
    picMonster->Place(1.0);
    const PictureBox box = PlaceMonsterPicture(1, 1, 1.0, 320, 240);
    EXPECT_EQ(picMonster->geometry(), QRect(box.x, box.y, box.width, box.height));
    picMonster->Clear();
    EXPECT_TRUE(picMonster->isHidden());
    EXPECT_TRUE(picMonster->Image().isNull());
}

TEST_F(MonsterPictureWidgetTest, NoPictureOrAMissingFileShowsNothing) {
    for (const char* name : {"オーク", "ドラゴン"}) {
        // Showing a picture first proves that a failed Show hides a picture that was already up,
        // and not merely one that was never shown.
        picMonster->Show("スライム", 1.0);
        EXPECT_EQ(picMonster->Show(name, 1.0), "") << name;
        EXPECT_TRUE(picMonster->isHidden()) << name;
    }
}

TEST_F(MonsterPictureWidgetTest, AFileThatIsNotAPictureShowsNothingAndSaysWhy) {
    const std::string said = picMonster->Show("ゾンビ", 1.0);
    // The message begins with the full path of the file, built from the folder, even though the
    // entry holds only "broken.bmp".
    EXPECT_TRUE(said.starts_with("cannot show the picture " + (folder / "broken.bmp").string()))
        << said;
    EXPECT_TRUE(picMonster->isHidden());
}

}  // namespace
}  // namespace zem
