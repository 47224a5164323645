/*
 * Checks how a Serializable moves values between its members, its field caches and XML.
 * Constructors register member addresses under a group and a name; Pull copies members into
 * caches, Save writes the caches, Load fills both caches and members, and Push copies caches back
 * into members. A changed member therefore needs a Pull before a Save shows it. The tests pin the
 * exact text written, what the reader accepts or leaves alone, and that a copied SoundStruct
 * addresses its own members rather than those of its source.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/LogCapture.h"
#include "world/SoundStruct.h"

namespace {

// One field in each group whose values the serializer reads and writes itself.
struct AllGroups : Serializable {
    // The group follows from the member's type, except that component types and object ids are
    // plain ints too and need their own calls. Through AddField they would be written under ints
    // as numbers instead of as a type name or under objIDs.
    AllGroups() {
        AddField("Speed", &speed, "");
        AddField("Name", &name, "");
        AddComponentTypeField("Needs", &needs, "");
        AddComponentTypeField("NeedsList", &needsList, "");
        AddField("On", &on, "");
        AddField("Count", &count, "");
        AddField("Pos", &pos, "");
        AddField("Ids", &ids, "");
        AddField("Names", &names, "");
        AddField("Path", &path, "");
        AddField("Tint", &tint, "");
        AddField("Sounds", &sounds, "");
        AddField("Syncs", &syncs, "");
        AddField("Colors", &colors, "");
        AddField("Weights", &weights, "");
        AddObjectIdField("Target", &target, "");
    }
    float speed = 0.6f;
    std::string name = "Sprites/circle.png";
    int needs = 21;
    // Type numbers are written as names: 0 is AlertC, 35 is Transform, and 21 above is Mesh.
    std::vector<int> needsList{0, 35};
    bool on = true;
    int count = -4;
    Vector2D pos{0.0f, -0.5f};
    std::vector<int> ids{7};
    std::vector<std::string> names{"a", ""};
    std::vector<Vector2D> path{{1.0f, 2.0f}};
    Vector4 tint{0.0f, 0.0f, 0.0f, 0.5f};
    std::vector<SoundStruct> sounds{SoundStruct("Sounds/step.ogg", 0.5f)};
    // The sound id comes first here, then the frame, while the XML names both as attributes: frame
    // 9, sound_id 2.
    std::vector<AnimSyncEntry> syncs{{2, 9}};
    std::vector<Vector4> colors{{1.0f, 0.5f, 0.25f, 1.0f}};
    std::vector<float> weights{0.03f, 1e-5f};
    int target = 12;
};

// Compact mode prints no line breaks or indentation, so expected texts can be compared as one
// unbroken string. Without a file the printer collects the text in memory.
std::string Print(const tinyxml2::XMLElement& element) {
    tinyxml2::XMLPrinter printer(nullptr, true);
    element.Accept(&printer);
    return printer.CStr();
}

// Does not call Pull, so the result shows the caches as they stand. Callers that want the current
// members written must pull first; other tests rely on the difference.
std::string SaveToText(Serializable& object) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* host = document.NewElement("Host");
    document.InsertEndChild(host);
    object.Save(document, host);
    return Print(*host);
}

// Loads the groups given as XML text inside a host element.
void LoadFromText(Serializable& object, const std::string& groups, FieldReadIssues* issues = nullptr) {
    // Whitespace is preserved so that a value such as " \t7" reaches the reader with its leading
    // blanks.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles only in a
    // function returning void.
    ASSERT_EQ(document.Parse(("<Host>" + groups + "</Host>").c_str()), tinyxml2::XML_SUCCESS) << groups;
    object.Load(document.FirstChildElement("Host"), issues);
}

TEST(FieldGroupWriter, WritesEveryGroupInOrderWithExactNumberForms) {
    AllGroups object;
    object.Pull();
    EXPECT_EQ(SaveToText(object),
              "<Host>"
              "<floats><Speed>0.60000002</Speed></floats>"
              "<strings><Name>Sprites/circle.png</Name></strings>"
              "<componenttypes><Needs>Mesh</Needs></componenttypes>"
              "<veccomponenttypes><NeedsList size=\"2\"><Item0>AlertC</Item0><Item1>Transform</Item1>"
              "</NeedsList></veccomponenttypes>"
              "<bools><On>true</On></bools>"
              "<ints><Count>-4</Count></ints>"
              "<vec2ds><Pos x=\"0\" y=\"-0.5\"/></vec2ds>"
              "<vecints><Ids size=\"1\"><Item0>7</Item0></Ids></vecints>"
              "<vecstrings><Names size=\"2\"><Item0>a</Item0><Item1/></Names></vecstrings>"
              "<vecvec2ds><Path size=\"1\"><Item0 x=\"1\" y=\"2\"/></Path></vecvec2ds>"
              "<vec3ds><Tint x=\"0\" y=\"0\" z=\"0\" w=\"0.5\"/></vec3ds>"
              "<soundstructs><Sounds size=\"1\"><Item0><floats><Volume>0.5</Volume></floats>"
              "<strings><Filename>Sounds/step.ogg</Filename></strings></Item0></Sounds></soundstructs>"
              "<animSyncs><Syncs size=\"1\"><Item0 frame=\"9\" sound_id=\"2\"/></Syncs></animSyncs>"
              "<vecvec4ds><Colors size=\"1\"><Item0 x=\"1\" y=\"0.5\" z=\"0.25\" w=\"1\"/></Colors></vecvec4ds>"
              "<vecFloats><Weights size=\"2\"><Item0>0.029999999</Item0><Item1>9.9999997e-06</Item1>"
              "</Weights></vecFloats>"
              "<objIDs><Target>12</Target></objIDs>"
              "</Host>");
}

TEST(FieldGroupWriter, FloatsUsePercentPointEightG) {
    struct OneFloat : Serializable {
        OneFloat() { AddField("F", &value, ""); }
        float value = 0;
    } object;
    // Eight significant digits, with an exponent when the decimal exponent is below -4 or at least
    // 8. So 12345678 stays plain, 123456789 becomes 1.2345679e+08, and 0.0001f, whose stored value
    // lies just below 0.0001, falls to exponent -5 and prints as 9.9999997e-05.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1"},          {0.5f, "0.5"},        {0.6f, "0.60000002"}, {0.03f, "0.029999999"},
        {123456789.0f, "1.2345679e+08"}, {12345678.0f, "12345678"}, {0.0001f, "9.9999997e-05"},
        {-2.25f, "-2.25"},    {0.0f, "0"},
    };
    for (const auto& [value, text] : cases) {
        object.value = value;
        object.Pull();
        EXPECT_EQ(SaveToText(object), std::string("<Host><floats><F>") + text + "</F></floats></Host>");
    }
}

TEST(FieldGroupWriter, ObjectWithoutFieldsWritesNothingAndReadsNothing) {
    struct Empty : Serializable {
    } object;
    EXPECT_EQ(SaveToText(object), "<Host/>");
    // The group matches no field and no issue list is passed; the load just has to return without
    // harm to the object.
    LoadFromText(object, "<floats><Speed>3</Speed></floats>");
}

TEST(FieldGroupReader, RoundTripGivesEqualMembers) {
    AllGroups source;
    source.Pull();
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* host = document.NewElement("Host");
    document.InsertEndChild(host);
    source.Save(document, host);

    AllGroups copy;
    // Each member is set away from its default, so an equal value after the load can only have
    // come from the XML.
    copy.speed = 0;
    copy.name = "other";
    copy.needs = 0;
    copy.needsList.clear();
    copy.on = false;
    copy.count = 0;
    copy.pos = {};
    copy.ids.clear();
    copy.names.clear();
    copy.path.clear();
    copy.tint = {};
    copy.sounds.clear();
    copy.syncs.clear();
    copy.colors.clear();
    copy.weights.clear();
    copy.target = 0;
    copy.Load(host);

    // copy is never pulled, so equal text also shows that Load filled its caches and not just its
    // members.
    EXPECT_EQ(SaveToText(copy), SaveToText(source));
    EXPECT_FLOAT_EQ(copy.speed, 0.6f);
    EXPECT_EQ(copy.name, "Sprites/circle.png");
    EXPECT_EQ(copy.needs, 21);
    EXPECT_EQ(copy.needsList, (std::vector<int>{0, 35}));
    EXPECT_TRUE(copy.on);
    EXPECT_EQ(copy.count, -4);
    EXPECT_FLOAT_EQ(copy.pos.y, -0.5f);
    EXPECT_EQ(copy.ids, std::vector<int>{7});
    EXPECT_EQ(copy.names, (std::vector<std::string>{"a", ""}));
    ASSERT_EQ(copy.path.size(), 1u);
    EXPECT_FLOAT_EQ(copy.path[0].y, 2.0f);
    EXPECT_FLOAT_EQ(copy.tint.w, 0.5f);
    ASSERT_EQ(copy.sounds.size(), 1u);
    EXPECT_EQ(copy.sounds[0].filename, "Sounds/step.ogg");
    EXPECT_FLOAT_EQ(copy.sounds[0].volume, 0.5f);
    ASSERT_EQ(copy.syncs.size(), 1u);
    EXPECT_EQ(copy.syncs[0].soundId, 2);
    EXPECT_EQ(copy.syncs[0].frame, 9);
    ASSERT_EQ(copy.colors.size(), 1u);
    EXPECT_FLOAT_EQ(copy.colors[0].z, 0.25f);
    // Compared exactly: the written 0.029999999 and 9.9999997e-06 read back as the same floats as
    // 0.03f and 1e-5f.
    EXPECT_EQ(copy.weights, (std::vector<float>{0.03f, 1e-5f}));
    EXPECT_EQ(copy.target, 12);
}

// One value text and its outcome. When changes is false the member must keep its earlier value and
// expected is not looked at; ints and bools share the float and convert it.
struct TextCase {
    const char* text;
    bool changes;
    float expected;
};

TEST(FieldGroupReader, ValueTextsReadLikeScanfAndNothingElse) {
    struct Values : Serializable {
        Values() {
            AddField("F", &f, "");
            AddField("I", &i, "");
            AddField("B", &b, "");
        }
        float f = -1;
        int i = -1;
        bool b = false;
    };
    const TextCase floats[] = {{"1e3", true, 1000}, {"2.5abc", true, 2.5f}, {" \t7", true, 7},
                               {"+4", true, 4},     {"-.5", true, -0.5f},  {"abc", false, 0},
                               {"", false, 0},      {"e5", false, 0}};
    for (const TextCase& c : floats) {
        // A fresh object per case starts at -1, a value that no accepted text yields, so a kept
        // value cannot be mistaken for a read one.
        Values v;
        LoadFromText(v, std::string("<floats><F>") + c.text + "</F></floats>");
        EXPECT_FLOAT_EQ(v.f, c.changes ? c.expected : -1.0f) << c.text;
    }
    // Reading stops at the first character that does not fit a decimal int: "3.7" gives 3 and
    // "0x10" gives the 0 before the x. A number beyond the int range is refused, not clamped.
    const TextCase ints[] = {{"3.7", true, 3}, {"0x10", true, 0},   {" 42", true, 42}, {"+5", true, 5},
                             {"-8z", true, -8}, {"x1", false, 0},   {"", false, 0},
                             {"99999999999", false, 0}};
    for (const TextCase& c : ints) {
        Values v;
        LoadFromText(v, std::string("<ints><I>") + c.text + "</I></ints>");
        EXPECT_EQ(v.i, c.changes ? static_cast<int>(c.expected) : -1) << c.text;
    }
    const TextCase bools[] = {{"1", true, 1},     {"0", true, 0},     {"2", true, 1},    {"true", true, 1},
                              {"false", true, 0}, {"TRUE", false, 0}, {"True", false, 0}, {"yes", false, 0},
                              {"", false, 0}};
    for (const TextCase& c : bools) {
        // Both starting values are needed, since a refused text that wrongly stored false would go
        // unnoticed if the member was false already.
        for (bool before : {false, true}) {
            Values v;
            v.b = before;
            LoadFromText(v, std::string("<bools><B>") + c.text + "</B></bools>");
            EXPECT_EQ(v.b, c.changes ? c.expected != 0 : before) << c.text;
        }
    }
}

TEST(FieldGroupReader, MissingAndUnknownElementsLeaveMembers) {
    AllGroups object;
    // Collects one line per problem, named by group and field.
    FieldReadIssues issues;
    LoadFromText(object,
                 "<strings><Name/></strings><vec3ds><Tint w=\"0.25\"/></vec3ds>"
                 "<ints><Nope>3</Nope><Count>5</Count><Count>6</Count></ints><extra/>"
                 "<vec2ds><Pos y=\"1\" x=\"bad\"/></vec2ds>",
                 &issues);
    EXPECT_EQ(object.name, "Sprites/circle.png");  // saved empty: default kept
    EXPECT_FLOAT_EQ(object.tint.x, 0.0f);
    EXPECT_FLOAT_EQ(object.tint.w, 0.25f);
    EXPECT_EQ(object.count, 6);  // the later element wins
    EXPECT_FLOAT_EQ(object.pos.x, 0.0f);
    // The attributes are read one by one: the bad x keeps its 0 while y still takes 1, and the
    // element is reported once as a whole.
    EXPECT_FLOAT_EQ(object.pos.y, 1.0f);
    EXPECT_EQ(object.ids, std::vector<int>{7});  // list element missing: list kept
    // The exact comparison also shows what is not reported: the empty Name, the attributes missing
    // from Tint, the repeated Count and the unknown group extra.
    EXPECT_EQ(issues, (FieldReadIssues{"key \"ints/Nope\" (\"3\") names no field: ignored",
                                        "key \"vec2ds/Pos\" does not read: value kept"}));
}

TEST(FieldGroupReader, ListChildrenDecideTheLengthWhateverTheirNames) {
    AllGroups object;
    LoadFromText(object,
                 "<vecints><Ids size=\"5\"><Item0>4</Item0><Other>5</Other></Ids></vecints>"
                 "<vecstrings><Names size=\"0\"/></vecstrings>"
                 "<vecvec2ds><Path size=\"1\"><Item0 y=\"3\"/></Path></vecvec2ds>"
                 "<vecvec4ds><Colors size=\"1\"><Item0 x=\"2\"/></Colors></vecvec4ds>"
                 "<animSyncs><Syncs size=\"1\"><Item0 frame=\"4\"/></Syncs></animSyncs>"
                 "<soundstructs><Sounds size=\"2\"><Item0/><Item1><strings><Filename>x.wav</Filename></strings>"
                 "</Item1></Sounds></soundstructs>");
    // The size attribute says 5, but the two children decide; the one named Other counts like any
    // item.
    EXPECT_EQ(object.ids, (std::vector<int>{4, 5}));
    EXPECT_TRUE(object.names.empty());
    ASSERT_EQ(object.path.size(), 1u);
    // Missing parts come from a fresh entry, not from the old one at the same index: the old path
    // had x 1 and the old sync had sound id 2, yet both read as 0 here.
    EXPECT_FLOAT_EQ(object.path[0].x, 0.0f);
    EXPECT_FLOAT_EQ(object.path[0].y, 3.0f);
    ASSERT_EQ(object.colors.size(), 1u);
    EXPECT_FLOAT_EQ(object.colors[0].x, 2.0f);
    // Unlike a missing x in a path entry, a missing w reads as 1.
    EXPECT_FLOAT_EQ(object.colors[0].w, 1.0f);
    ASSERT_EQ(object.syncs.size(), 1u);
    EXPECT_EQ(object.syncs[0].frame, 4);
    EXPECT_EQ(object.syncs[0].soundId, 0);
    ASSERT_EQ(object.sounds.size(), 2u);
    // An empty item still makes an entry, with the SoundStruct defaults.
    EXPECT_EQ(object.sounds[0].filename, "");
    EXPECT_FLOAT_EQ(object.sounds[0].volume, 1.0f);
    EXPECT_EQ(object.sounds[1].filename, "x.wav");

    // Loading the same host again replaces the lists rather than appending to them.
    LoadFromText(object, "<vecints><Ids><Item0>4</Item0><Item1>5</Item1></Ids></vecints>");
    EXPECT_EQ(object.ids, (std::vector<int>{4, 5}));
}

TEST(FieldGroupReader, ComponentTypeNamesOutsideTheTableAreLogged) {
    AllGroups object;
    LogCapture log;
    LoadFromText(object,
                 "<componenttypes><Needs>Add a Component</Needs></componenttypes>"
                 "<veccomponenttypes><NeedsList><Item0>Transform</Item0><Item1>mesh</Item1>"
                 "<Item2>AlertC</Item2></NeedsList></veccomponenttypes>");
    // A single field keeps its value when the name is unknown. A list has no old value to keep for
    // an item, so it stores -1 and the later items hold their positions.
    EXPECT_EQ(object.needs, 21);
    ASSERT_EQ(object.needsList.size(), 3u);
    EXPECT_EQ(object.needsList[0], 35);
    EXPECT_EQ(object.needsList[1], -1);  // no type rather than "AlertC"
    EXPECT_EQ(object.needsList[2], 0);
    EXPECT_EQ(log.ErrorLines(), (std::vector<std::string>{"ERROR:: Could not find COMPONENTTYPE Add a Component\n",
                                                          "ERROR:: Could not find COMPONENTTYPE mesh\n"}));

    // An empty element is no unknown name: the value stays and the count of error lines remains 2.
    LoadFromText(object, "<componenttypes><Needs/></componenttypes>");
    EXPECT_EQ(object.needs, 21);
    EXPECT_EQ(log.ErrorLines().size(), 2u);
}

TEST(FieldGroupWriter, ComponentTypeOutsideTheTableWritesNoTableEntryBeyondIt) {
    AllGroups object;
    // 36 is one past Transform. In the list below, -1 has a text of its own, while -2 and 1000 get
    // the error text, as 36 does.
    object.needs = 36;
    object.needsList = {-1, -2, 1000};
    object.Pull();
    const std::string text = SaveToText(object);
    EXPECT_NE(text.find("<Needs>Error: [ENUM NOT FOUND!]</Needs>"), std::string::npos) << text;
    EXPECT_NE(text.find("<Item0>Add a Component</Item0><Item1>Error: [ENUM NOT FOUND!]</Item1>"
                        "<Item2>Error: [ENUM NOT FOUND!]</Item2>"),
              std::string::npos)
        << text;
}

TEST(Serializable, SaveWritesCachesUntilPulled) {
    AllGroups object;
    LoadFromText(object, "<ints><Count>5</Count></ints>");
    // Changes the member alone; the cache still holds the 5 from the load, and that is what gets
    // saved until the Pull.
    object.count = 9;
    EXPECT_NE(SaveToText(object).find("<Count>5</Count>"), std::string::npos);
    object.Pull();
    EXPECT_NE(SaveToText(object).find("<Count>9</Count>"), std::string::npos);

    // The opposite direction: Push overwrites the member, here 9, with the edited cache. Count is
    // the first entry of ints because component types and object ids are kept in other groups.
    object.GetFields().ints[0].cache = 11;
    object.Push();
    EXPECT_EQ(object.count, 11);
}

TEST(Serializable, RepeatedNameReadsOnlyTheFirstField) {
    struct Twice : Serializable {
        Twice() {
            AddField("A", &first, "");
            AddField("A", &second, "");
        }
        int first = 1;
        int second = 2;
    } object;
    object.Pull();
    EXPECT_EQ(SaveToText(object), "<Host><ints><A>1</A><A>2</A></ints></Host>");
    // Both elements are matched by name to the first field, which takes 5 and then 6, and second
    // is never reached. Names must be unique within a group for each field to load its own value.
    LoadFromText(object, "<ints><A>5</A><A>6</A></ints>");
    EXPECT_EQ(object.first, 6);
    EXPECT_EQ(object.second, 2);
}

TEST(Serializable, LongTextIsCutInItsCacheWithoutOverrun) {
    AllGroups object;
    // The cache takes at most 259 bytes of text. The two-byte character would fill bytes 259 and
    // 260, so it is dropped whole and 258 bytes remain; the single-byte text below fills all 259.
    object.name = std::string(258, 'a') + "\xC3\xA9" + "tail";  // a two-byte character across the limit
    object.names = {std::string(400, 'b')};
    object.Pull();
    const FieldText& cache = object.GetFields().strings[0].cache;
    EXPECT_EQ(std::string(cache.data()), std::string(258, 'a'));
    EXPECT_EQ(std::string(object.GetFields().stringLists[0].cache[0].data()), std::string(259, 'b'));
}

TEST(SoundStruct, DefaultSavesVolumeOneAndAnEmptyFilename) {
    SoundStruct sound;
    sound.Pull();
    EXPECT_EQ(SaveToText(sound), "<Host><floats><Volume>1</Volume></floats><strings><Filename/></strings></Host>");
}

TEST(SoundStruct, CopiesAndMovesKeepTheirFieldsOnTheirOwnMembers) {
    // AllGroups registers pointers to its own members, and a plain copy would keep pointing into
    // its source. SoundStruct can be copied because its copies get fields of their own, as checked
    // below.
    static_assert(!std::is_copy_constructible_v<AllGroups> && !std::is_move_constructible_v<AllGroups>,
                  "descriptors must not be copied into another object");
    SoundStruct original("a.wav", 0.25f);
    original.Pull();
    SoundStruct copy = original;
    copy.filename = "b.wav";
    // If copy still pointed at original's members, this Pull would read "a.wav" into its cache.
    copy.Pull();
    EXPECT_STREQ(original.GetFields().strings[0].cache.data(), "a.wav");
    EXPECT_STREQ(copy.GetFields().strings[0].cache.data(), "b.wav");

    // A growing list copies its entries to new storage; each must still address itself.
    std::vector<SoundStruct> list;
    // Nothing is reserved, so the storage is replaced several times on the way to 20 entries.
    for (int i = 0; i < 20; ++i) {
        list.emplace_back("s" + std::to_string(i) + ".wav", 0.5f);
    }
    // The entry moved from stays in the list, at index 2 after the erase, and the loop still
    // expects "s3.wav" in its cache; a move must leave the source's cached name in place.
    SoundStruct moved = std::move(list[3]);
    // Erasing the front assigns each later entry to the one before it, so list[i] now holds the
    // name numbered i + 1. Assignment has to carry over the values but not the member addresses.
    list.erase(list.begin());
    for (std::size_t i = 0; i < list.size(); ++i) {
        LoadFromText(list[i], "<floats><Volume>0.75</Volume></floats>");
        EXPECT_FLOAT_EQ(list[i].volume, 0.75f);
        // The address check catches a field that still points to a neighbouring entry or to
        // released storage.
        EXPECT_EQ(list[i].GetFields().floats[0].member, &list[i].volume);
        EXPECT_STREQ(list[i].GetFields().strings[0].cache.data(), ("s" + std::to_string(i + 1) + ".wav").c_str());
    }
    EXPECT_EQ(moved.GetFields().strings[0].member, &moved.filename);
    // Assigning over an object that already has fields: it takes the name of list[0], "s1.wav"
    // since the erase, and keeps its own addresses.
    moved = list[0];
    EXPECT_EQ(moved.filename, "s1.wav");
    EXPECT_EQ(moved.GetFields().strings[0].member, &moved.filename);
}

TEST(Serializable, PullSoundStructsRefreshesEntryCaches) {
    AllGroups object;
    object.Pull();
    // The cached entry is itself a Serializable with members and caches. This changes its member
    // only, so the next save still writes 0.5.
    object.GetFields().soundStructs[0].cache[0].volume = 0.125f;
    EXPECT_NE(SaveToText(object).find("<Volume>0.5</Volume>"), std::string::npos);
    // Refreshes the caches inside the cached entries without copying object.sounds again; a copy
    // from there would bring back 0.5 and lose the edit.
    object.PullSoundStructs();
    EXPECT_NE(SaveToText(object).find("<Volume>0.125</Volume>"), std::string::npos);
}

} // namespace
