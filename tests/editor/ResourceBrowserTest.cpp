// The resource browser's listing, tiles and previews, in process.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "core/Model.h"
#include "editor/ResourceEntry.h"
#include "editor/ResourceListing.h"
#include "editor/ResourceWindow.h"
#include "render/ImageData.h"
#include "support/GuiDriver.h"
#include "support/LogCapture.h"
#include "support/RenderFixture.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Builds missing parent folders first, so a test can name a file several levels down in one call.
// The stream is a temporary that closes at the end of its statement, so the file is complete on
// disk before the caller lists the folder. The content is a single letter whatever the extension,
// so a .png made here serves for checks of names and order; tests that need real pixels use
// WriteSolidPng.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Copies the names in listing order, so the result stays usable after the listing is refreshed or
// pointed at another folder.
std::vector<std::string> Names(const ResourceListing& listing) {
    std::vector<std::string> names;
    for (const auto& entry : listing.Entries()) {
        names.push_back(entry->Name());
    }
    return names;
}

// Polls as the window does once a frame until no preview is in flight; the names in the order their
// previews were shown. At every step at most one entry is loading, and it is the loading entry.
std::vector<std::string> RunPreviews(ResourceListing& listing) {
    std::vector<std::string> shown;
    // The deadline keeps a stuck decode from hanging the run. When it passes, the loop ends with
    // the names gathered so far, and the caller's comparison with the full list fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (listing.LoadingEntry() != nullptr && std::chrono::steady_clock::now() < deadline) {
        // Taken before the poll, because UpdatePreviews may finish this entry and move
        // LoadingEntry on to the next one. The test has to ask the old entry whether it was shown.
        const ResourceEntry* loading = listing.LoadingEntry();
        int inFlight = 0;
        for (const auto& entry : listing.Entries()) {
            inFlight += entry->IsLoaded() ? 0 : 1;
            // Names the culprit when an entry other than the loading one is in flight; the count
            // after the loop then catches the case where nothing is in flight although
            // LoadingEntry is set.
            EXPECT_TRUE(entry->IsLoaded() || entry.get() == loading) << entry->Name();
        }
        EXPECT_EQ(inFlight, 1);
        listing.UpdatePreviews();
        if (loading->IsLoaded()) {
            shown.push_back(loading->Name());
        } else {
            // Sleeps only when the poll finished nothing, so the worker gets time to decode. After
            // a finished preview the next poll follows at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return shown;
}

// Waits without calling UpdatePreviews, so the entry stays in the state between decode and upload
// that the caller wants to inspect.
void WaitForDecode(const ResourceEntry& entry) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!entry.IsDecoded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this helper, not the test that called it, so callers go on
    // after a timeout and have to check what they use next.
    ASSERT_TRUE(entry.IsDecoded());
}

// A scratch game folder made the working directory, a window whose context is current, and the
// editor's icons.
class BrowserScene {
public:
    // scene_ is built before this body runs, so its folder is there to receive the icons. They
    // must be in place before a test compares an entry's icon with IconImage.
    BrowserScene() {
        fs::copy(SourceDir() + "/game/Sprites/Editor", scene_.Folder() + "/Sprites/Editor",
                 fs::copy_options::recursive);
    }
    fs::path Folder() const { return scene_.Folder(); }

private:
    RenderScene scene_;
};

} // namespace

// The extension is matched whole and case-sensitively, with the dot counted among its four
// characters: .png is known, while .PNG, .jpeg, .mp3x and .pn are not. A name without a dot counts
// as a folder, as README shows, and a trailing dot or a version number such as v1.2 makes an
// unrecognised file. None of these paths has to exist, since the kind comes from the text alone.
TEST(ResourceEntry, KindsComeFromExactFourCharacterExtensions) {
    const struct {
        const char* name;
        EditorIcon icon;
        bool previewPending;
        bool unrecognised;
    } cases[] = {
        {"Sprites", EditorIcon::Folder, false, false},
        {"README", EditorIcon::Folder, false, false},
        {"crate.png", EditorIcon::ImagePlaceholder, true, false},
        {"sky.jpg", EditorIcon::ImagePlaceholder, true, false},
        {"fog.dds", EditorIcon::ImagePlaceholder, true, false},
        {"step.ogg", EditorIcon::SoundFile, false, false},
        {"knock.wav", EditorIcon::SoundFile, false, false},
        {"note.txt", EditorIcon::TextFile, false, false},
        {"Level0.xml", EditorIcon::LevelFile, false, false},
        {"Hero.PNG", EditorIcon::UnknownFile, false, true},
        {"hero.jpeg", EditorIcon::UnknownFile, false, true},
        {"a.mp3x", EditorIcon::UnknownFile, false, true},
        {"font.ttf", EditorIcon::UnknownFile, false, true},
        {"lone.", EditorIcon::UnknownFile, false, true},
        {"v1.2", EditorIcon::UnknownFile, false, true},
        {"x.pn", EditorIcon::UnknownFile, false, true},
    };
    for (const auto& c : cases) {
        const ResourceEntry entry(std::string("/game/Sprites/") + c.name);
        EXPECT_EQ(entry.Name(), c.name);
        EXPECT_EQ(entry.Path(), std::string("/game/Sprites/") + c.name);
        EXPECT_EQ(entry.KindIcon(), c.icon) << c.name;
        EXPECT_EQ(entry.IsPreviewPending(), c.previewPending) << c.name;
        EXPECT_EQ(entry.IsUnrecognised(), c.unrecognised) << c.name;
        // A new entry counts as loaded even while its preview is pending, because loading covers
        // only the time a decode is in flight. RunPreviews relies on this when it counts the
        // entries that are not loaded.
        EXPECT_TRUE(entry.IsLoaded()) << c.name;
    }
    // Backslashes become forward slashes on every platform, so name and extension are cut from the
    // same form of path.
    const ResourceEntry windowsPath("game\\Sprites\\props\\crate.png");
    EXPECT_EQ(windowsPath.Path(), "game/Sprites/props/crate.png");
    EXPECT_EQ(windowsPath.Name(), "crate.png");
    EXPECT_EQ(windowsPath.Extension(), ".png");
}

// Ten characters are kept as they are; from eleven on, the first seven are followed by three dots,
// which makes ten again. The first accented name has seven two-byte letters plus .png, so 11
// characters in 18 bytes, and keeps all seven letters. The second has 7 characters in 10 bytes and
// stays whole.
TEST(ResourceEntry, CaptionsShortenNamesLongerThanTenCharacters) {
    const struct {
        std::string name;
        std::string caption;
    } cases[] = {
        {"Sprites", "Sprites"},
        {"ten_chars_", "ten_chars_"},
        {"eleven_char", "eleven_..."},
        {"background_01.png", "backgro..."},
        // Characters, not bytes: the cut never splits one.
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA.png",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA..."},
        {"\xC3\xA4\xC3\xB6\xC3\xBC.png", "\xC3\xA4\xC3\xB6\xC3\xBC.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TileCaption(c.name), c.caption) << c.name;
    }
}

// The expected counts fit one tile for each full 83 units of width, rounded down: 164 still gives
// 1, 166 gives 2, 500 gives 6 (498 used) and 960 gives 11 (913 used). A window narrower than one
// tile gives 0, so code that divides by the result has to allow for that.
TEST(ResourceWindow, TilesPerRowFollowTheWindowWidth) {
    const struct {
        float width;
        unsigned tiles;
    } cases[] = {{0.0f, 0u}, {82.0f, 0u}, {83.0f, 1u}, {164.0f, 1u}, {166.0f, 2u}, {500.0f, 6u}, {960.0f, 11u}};
    for (const auto& c : cases) {
        EXPECT_EQ(TilesPerRow(c.width), c.tiles) << c.width;
    }
}

// Unrecognised items form the second group, and sub.dir lands there although it is a real folder,
// because its name carries an unknown extension. Within a group capitals sort before small
// letters, so README precedes a.wav and Hero.PNG precedes hero.jpeg.
TEST(ResourceListing, FoldersAndKnownFilesComeFirstEachGroupSortedByName) {
    ScratchFolder folder;
    // Made in name order: the folder lists them in an order of its own.
    for (const char* name : {"A_dir", "b_dir", "sub.dir"}) {
        fs::create_directories(folder.Path() / name);
    }
    for (const char* name : {"Hero.PNG", "README", "a.wav", "c.png", "hero.jpeg", "level.xml", "m.txt", "z.png"}) {
        Touch(folder.Path() / name);
    }
    ResourceListing listing;
    listing.ListDirectory(folder.Path().string());
    const std::vector<std::string> order = {"A_dir", "README", "a.wav", "b_dir", "c.png", "level.xml",
                                            "m.txt", "z.png",  "Hero.PNG", "hero.jpeg", "sub.dir"};
    EXPECT_EQ(Names(listing), order);
    EXPECT_EQ(listing.Folder(), folder.Path().string());
    ASSERT_NE(listing.LoadingEntry(), nullptr);
    // Listing a folder already starts its first preview: c.png is the first image in the sorted
    // order, though four entries stand before it.
    EXPECT_EQ(listing.LoadingEntry()->Name(), "c.png");
    listing.Refresh();
    EXPECT_EQ(Names(listing), order);
}

TEST(ResourceListing, ItemsThatCannotBeListedLeaveAnEmptyListingOrAreLeftOut) {
    ScratchFolder folder;
    Touch(folder.Path() / "README");
    Touch(folder.Path() / "ok.txt");
    // The bytes FF and FE never occur in UTF-8, so this name cannot be shown as text. It is left
    // out with one log line while its neighbours are still listed.
    Touch(folder.Path() / "bad\xFF\xFE.txt");
    ResourceListing listing;
    // Has to exist before ListDirectory runs, or the line counted below would go by uncaptured.
    const LogCapture log;
    listing.ListDirectory(folder.Path().string());
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"README", "ok.txt"}));
    EXPECT_EQ(log.CountContaining("is not UTF-8 text and is not listed"), 1);
    // A file shown as a folder, and a folder that is not there, list as empty.
    for (const fs::path& missing : {folder.Path() / "README", folder.Path() / "gone"}) {
        listing.ListDirectory(missing.string());
        EXPECT_TRUE(listing.Entries().empty()) << missing;
        EXPECT_EQ(listing.LoadingEntry(), nullptr);
    }
}

TEST(ResourceListing, DeepFoldersAndLongNamesAreHeldWhole) {
    ScratchFolder folder;
    fs::path deep = folder.Path();
    // Six folders of 60 characters with their separators make 366, and the separator and
    // 204-character file name add 205. That is 571 before the scratch folder's own path, so the
    // 560 checked below is passed on any machine, while each single name stays under the usual
    // limit of 255 bytes.
    for (int i = 0; i < 6; ++i) {
        deep /= std::string(60, static_cast<char>('a' + i));
    }
    const std::string longName = std::string(200, 'n') + ".png";
    Touch(deep / longName);
    ResourceListing listing;
    listing.ListDirectory(deep.string());
    ASSERT_EQ(listing.Entries().size(), 1u);
    const ResourceEntry& entry = *listing.Entries().front();
    EXPECT_GT(entry.Path().size(), 560u);
    EXPECT_EQ(entry.Path(), (deep / longName).string());
    EXPECT_EQ(entry.Name(), longName);
    EXPECT_EQ(TileCaption(entry.Name()), "nnnnnnn...");
}

TEST(ResourcePreviews, DecodedOffTheMainThreadAndUploadedOnItOneAtATime) {
    BrowserScene scene;
    const fs::path folder = scene.Folder() / "Sprites/tiles";
    WriteSolidPng((folder / "a.png").string(), 4, 4, {255, 0, 0, 255});
    WriteSolidPng((folder / "b.png").string(), 8, 2, {0, 255, 0, 255});
    Touch(folder / "m.txt");
    WriteSolidPng((folder / "z.png").string(), 2, 2, {0, 0, 255, 255});
    ResourceListing listing;
    listing.ListDirectory(folder.string());
    ASSERT_NE(listing.LoadingEntry(), nullptr);
    // The reference is held across UpdatePreviews, which changes the entry in place; the test does
    // not list the folder again while using it.
    const ResourceEntry& first = *listing.Entries().front();
    ASSERT_EQ(&first, listing.LoadingEntry());
    WaitForDecode(first);
    // The worker has decoded the pixels and made no texture; the main thread uploads at its poll.
    ASSERT_NE(first.Preview(), nullptr);
    EXPECT_NE(first.Preview()->pixels, nullptr);
    EXPECT_EQ(first.Preview()->texture, 0u);
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_EQ(&first.Icon(), &IconImage(EditorIcon::ImagePlaceholder));
    // The poll turns the decoded pixels into a texture, releases the pixels and switches the tile
    // from the placeholder to the preview. It makes OpenGL calls, so it needs the context that
    // BrowserScene keeps current on this thread.
    listing.UpdatePreviews();
    ASSERT_TRUE(first.IsLoaded());
    EXPECT_EQ(first.Preview()->pixels, nullptr);
    ASSERT_NE(first.Preview()->texture, 0u);
    EXPECT_EQ(glIsTexture(first.Preview()->texture), GL_TRUE);
    EXPECT_EQ(first.Preview()->size.x, 4.0f);
    EXPECT_EQ(&first.Icon(), first.Preview());
    // The next image started in the same poll.
    ASSERT_NE(listing.LoadingEntry(), nullptr);
    EXPECT_EQ(listing.LoadingEntry()->Name(), "b.png");
    // a.png is missing from the expected names because it was shown before this call, and m.txt
    // because a text file has no preview to wait for.
    EXPECT_EQ(RunPreviews(listing), (std::vector<std::string>{"b.png", "z.png"}));
    for (const auto& entry : listing.Entries()) {
        EXPECT_FALSE(entry->IsPreviewPending()) << entry->Name();
        const bool image = entry->Extension() == ".png";
        // Only an image's tile shows its own preview; the text file keeps the shared icon of its
        // kind after all the loading is done.
        EXPECT_EQ(&entry->Icon() == entry->Preview(), image) << entry->Name();
    }
    const ResourceEntry& text = *listing.Entries()[2];
    EXPECT_EQ(text.Name(), "m.txt");
    EXPECT_EQ(&text.Icon(), &IconImage(EditorIcon::TextFile));
}

TEST(ResourcePreviews, RefreshWhileDecodingWaitsAndRestartsFromTheFirstImage) {
    BrowserScene scene;
    const fs::path folder = scene.Folder() / "Sprites/big";
    // At 2048 by 2048 the picture holds about four million pixels, enough work for the decode to
    // be still running when the checks and the Refresh below are reached. A small picture could be
    // finished by then, and the test would no longer cover a refresh during a decode.
    WriteSolidPng((folder / "b_big.png").string(), 2048, 2048, {10, 20, 30, 255});
    WriteSolidPng((folder / "c.png").string(), 4, 4, {255, 255, 255, 255});
    ResourceListing listing;
    listing.ListDirectory(folder.string());
    ASSERT_NE(listing.LoadingEntry(), nullptr);
    EXPECT_EQ(listing.LoadingEntry()->Name(), "b_big.png");
    EXPECT_FALSE(listing.LoadingEntry()->IsDecoded());
    // Sorts before the picture being decoded, so the refreshed listing has to begin with a
    // different image from the one it was busy with.
    WriteSolidPng((folder / "a.png").string(), 4, 4, {255, 255, 255, 255});
    listing.Refresh();
    ASSERT_EQ(Names(listing), (std::vector<std::string>{"a.png", "b_big.png", "c.png"}));
    ASSERT_NE(listing.LoadingEntry(), nullptr);
    EXPECT_EQ(listing.LoadingEntry()->Name(), "a.png");
    // The interrupted picture is waiting for its turn again, behind a.png, and RunPreviews then
    // sees it shown exactly once.
    EXPECT_TRUE(listing.Entries()[1]->IsPreviewPending());
    EXPECT_EQ(RunPreviews(listing), (std::vector<std::string>{"a.png", "b_big.png", "c.png"}));
    EXPECT_EQ(listing.Entries()[1]->Preview()->size.x, 2048.0f);
}

TEST(ResourceListing, UpIsOfferedOnlyBelowTheGameFolder) {
    BrowserScene scene;
    const std::string game = fs::current_path().generic_string();
    // Lies next to the scene's folder rather than in it, so the test removes it itself. The checks
    // here are all non-fatal, so a failed one does not skip that removal.
    fs::create_directories(game + "2");
    ResourceListing listing;
    // A listing that was never given a folder starts at the working directory, which is the game
    // folder here.
    EXPECT_EQ(listing.Folder(), game);
    EXPECT_FALSE(listing.CanGoUp());
    listing.ListDirectory(game + "/Sprites/Editor");
    EXPECT_TRUE(listing.CanGoUp());
    listing.GoUp();
    EXPECT_EQ(listing.Folder(), game + "/Sprites");
    listing.GoUp();
    EXPECT_EQ(listing.Folder(), game);
    EXPECT_FALSE(listing.CanGoUp());
    // A folder whose name starts with the game folder's lies beside it, not below.
    listing.ListDirectory(game + "2");
    EXPECT_FALSE(listing.CanGoUp());
    // GoUp keeps to the same rule as CanGoUp: where going up is not offered, the call leaves the
    // folder as it is.
    listing.GoUp();
    EXPECT_EQ(listing.Folder(), game + "2");
    fs::remove_all(game + "2");
}

TEST(ResourceTiles, PressedTilesEnterFoldersInsideTheGameFolderAndRequestLevels) {
    BrowserScene scene;
    ScratchFolder outside;
    const fs::path folder = scene.Folder() / "SaveFile/Levels";
    fs::create_directories(folder / "Inner");
    // The link's own path lies inside the game folder and only its target is outside, so the press
    // below can be refused only if the link is followed.
    fs::create_directory_symlink(outside.Path(), folder / "Linked");
    const std::string longLevel = std::string(220, 'L') + ".xml";
    Touch(folder / longLevel);
    ResourceListing listing;
    listing.ListDirectory(folder.string());
    // The long level name comes before Linked because a capital L sorts before a small i. The
    // clicks below rely on this order: tile 0 is Inner, 1 the level, 2 the link.
    ASSERT_EQ(Names(listing), (std::vector<std::string>{"Inner", longLevel, "Linked"}));
    GuiDriver gui;
    std::vector<std::string> entered;
    const std::vector<EditorObject*> selection;
    const GuiDriver::Draw draw = [&] {
        for (std::size_t i = 0; i < listing.Entries().size(); ++i) {
            // Draw returns a path only when a press should enter a folder, and an empty string
            // otherwise. The listing is not changed on a press, so the same three tiles stay in
            // place for every click.
            const std::string path = listing.Entries()[i]->Draw(50.0f, selection, static_cast<int>(i));
            if (!path.empty()) {
                entered.push_back(path);
            }
        }
    };
    // One frame without input is drawn first, because the tile centres to click are known only
    // after the tiles have been laid out.
    gui.Frame(draw);
    const std::vector<ImVec2> tiles = gui.ImageCentres();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(gui.FindText("LLLLLLL...").size(), 1u);
    const LogCapture log;
    GlobalState& global = Model::Instance()->GetGlobalState();
    // The model is shared by the whole process, so an earlier test may have left a request in it.
    // Clearing the flag and setting a door other than -1 makes the changes checked below come from
    // the click alone.
    global.levelChangeRequested = false;
    global.doorId = 4;

    gui.Click(tiles[0], draw);
    EXPECT_EQ(entered, std::vector<std::string>{(folder / "Inner").generic_string()});
    gui.Click(tiles[2], draw);
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(log.CountContaining("Cannot add from files outside of the game folder!"), 1);
    EXPECT_FALSE(global.levelChangeRequested);

    gui.Click(tiles[1], draw);
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_TRUE(global.levelChangeRequested);
    // The level is requested by its path relative to the game folder, and its 240 characters
    // arrive uncut.
    EXPECT_EQ(global.nextSceneFile, "SaveFile/Levels/" + longLevel);
    EXPECT_EQ(global.doorId, -1);
}
