/*
 * Checks the language helpers the store relies on. They map OPM types to stored numbers and
 * display names, turn a typed noun into its singular and plural from endings and word lists, learn
 * nouns into tblNoun, apply the process-naming rule and capitalise thing names. The plain TEST
 * cases need no database. The TEST_F(StoreTest, ...) cases call NounLearning and read tblNoun back
 * through the local nouns() helper. Each case table pairs an input with the exact output the code
 * must produce.
 */
#include "store/EnglishWords.h"
#include "store/NounLearning.h"
#include "store/OpmTypes.h"
#include "store/ThingNameCase.h"
#include "store/ProcessNaming.h"
#include "tests/store/StoreTest.h"

#include <fstream>
#include <set>
#include <utility>

TEST(OpmTypes, NamesAndStoredNumbersConvertBothWays) {
    using namespace OpmTypes;
    // Stored numbers 1 through 24 are the known types. Each must survive number to type to number,
    // and type to name to type, so a broken round trip is reported with the number that failed.
    for (int stored = 1; stored <= 24; ++stored) {
        const OPMType type = TypeFromStored(stored);
        EXPECT_EQ(StoredType(type), stored);
        EXPECT_TRUE(IsKnown(type)) << stored;
        const std::string name = TypeName(type);
        EXPECT_FALSE(name.empty()) << stored;
        EXPECT_EQ(TypeFromName(name), type) << name;
    }
    // Names match exactly, spaces and hyphens included, as "Boolean State" and "Non-Comprehensive"
    // show.
    EXPECT_EQ(TypeFromName("Boolean State"), OPMType::BooleanState);
    EXPECT_EQ(TypeFromName("Fork"), OPMType::Fork);
    EXPECT_EQ(TypeName(OPMType::BooleanState), "Boolean State");
    EXPECT_EQ(TypeName(OPMType::NonComprehensive), "Non-Comprehensive");
    // Near-names all miss: "object" and "FORK" differ only in case, "Object " only by a trailing
    // space, and the empty string names nothing.
    for (const char* notAName : {"", "object", "Object ", "Physical object", "FORK"}) {
        EXPECT_EQ(TypeFromName(notAName), OPMType::None) << notAName;
    }
    // Numbers outside the table pass through unchanged and have no name.
    for (int stored : {0, 25, -1, 10000}) {
        // 0 is None and 25 lies one past Fork, yet each keeps its number through TypeFromStored
        // and StoredType while having no name and not counting as known.
        EXPECT_EQ(StoredType(TypeFromStored(stored)), stored);
        EXPECT_EQ(TypeName(TypeFromStored(stored)), "");
        EXPECT_FALSE(IsKnown(TypeFromStored(stored))) << stored;
    }
}

TEST(OpmTypes, StoredNumbersNeverChange) {
    // Rows and page cells hold these numbers: the database written by earlier versions
    // must read the same.
    using enum OPMType;
    // Each pair ties a type to the number held in rows and page cells, so renumbering the enum
    // without keeping these values would make existing data read as other types.
    const std::pair<OPMType, int> numbers[] = {
        {None, 0},           {Object, 1},           {BooleanObject, 2},   {Process, 3},
        {State, 4},          {InitialState, 5},     {UltimateState, 6},   {Yielder, 7},
        {Consumer, 8},       {Effect, 9},           {Instrument, 10},     {Agent, 11},
        {MutualRelation, 12}, {Invocation, 13},     {Relation, 14},       {Pipe, 15},
        {Specialization, 16}, {Aggregation, 17},    {Exhibition, 18},     {Instantiation, 19},
        {BooleanState, 20},  {PhysicalObject, 21},  {PhysicalProcess, 22}, {NonComprehensive, 23},
        {Fork, 24},
    };
    for (const auto& [type, stored] : numbers) EXPECT_EQ(OpmTypes::StoredType(type), stored);
}

TEST(OpmTypes, GroupsOfTypes) {
    using namespace OpmTypes;
    using enum OPMType;
    // Collects the types a predicate accepts over stored numbers -1 to 26, one past each end of
    // the table, so a group that took None or an unknown number would show up in the compared set.
    auto members = [](bool (*group)(OPMType)) {
        std::set<OPMType> found;
        for (int n = -1; n <= 26; ++n)
            if (group(TypeFromStored(n))) found.insert(TypeFromStored(n));
        return found;
    };
    using Set = std::set<OPMType>;
    // Things are the objects and processes in their plain and physical forms, and states, links
    // and symbols fall outside them.
    EXPECT_EQ(members(IsThing), (Set{Object, BooleanObject, Process, PhysicalObject, PhysicalProcess}));
    EXPECT_EQ(members(IsObject), (Set{Object, BooleanObject, PhysicalObject}));
    EXPECT_EQ(members(IsProcess), (Set{Process, PhysicalProcess}));
    EXPECT_EQ(members(IsState), (Set{State, InitialState, UltimateState, BooleanState}));
    EXPECT_EQ(members(IsLink), (Set{Yielder, Consumer, Effect, Instrument, Agent, MutualRelation,
                                    Invocation, Relation, Pipe}));
    // Procedural links are the links without MutualRelation, Relation and Pipe, and the tagged
    // relations are exactly the two relation kinds.
    EXPECT_EQ(members(IsProceduralLink),
              (Set{Yielder, Consumer, Effect, Instrument, Agent, Invocation}));
    EXPECT_EQ(members(IsTaggedRelation), (Set{MutualRelation, Relation}));
    EXPECT_EQ(members(IsStructureSymbol),
              (Set{Specialization, Aggregation, Exhibition, Instantiation}));
    // Relation symbols are the four structure symbols plus Fork.
    EXPECT_EQ(members(IsRelationSymbol),
              (Set{Specialization, Aggregation, Exhibition, Instantiation, Fork}));
}

TEST(OpmTypes, SqlListsOfTypes) {
    // Statements compare the stored numbers.
    using namespace OpmTypes;
    // A group gives its members' stored numbers in ascending order, e.g. IsState gives State 4,
    // InitialState 5, UltimateState 6 and BooleanState 20. An explicit list keeps the caller's
    // order, so Fork then Object gives (24, 1).
    EXPECT_EQ(SqlList(IsState), "(4, 5, 6, 20)");
    EXPECT_EQ(SqlList(IsObject), "(1, 2, 21)");
    EXPECT_EQ(SqlList({OPMType::Pipe}), "(15)");
    EXPECT_EQ(SqlList({OPMType::Fork, OPMType::Object}), "(24, 1)");
    // A single type gives its bare number, without parentheses.
    EXPECT_EQ(Sql(OPMType::Pipe), "15");
}

TEST(DeriveNounForms, SuffixRules) {
    struct Case {
        const char* word;
        const char* singular;
        const char* plural;
    };
    // Each row is a typed word and the forms its endings alone must give. "Cities" loses "ies" for
    // "y", "Leaves" gives "Leaf", "Fly" gains "ies" while "Day" after a vowel gains only "s".
    // "Knife" gives "Knifes" though "Wolf" gives "Wolves". "BOX" in capitals gets only "s", and
    // the empty word gives an empty singular and the plural "s".
    const Case cases[] = {
        {"Cities", "City", "Cities"},     {"Leaves", "Leaf", "Leaves"},
        {"Shoes", "Shoe", "Shoes"},       {"Boxes", "Box", "Boxes"},
        {"Churches", "Church", "Churches"}, {"Clothes", "Cloth", "Clothes"},
        {"Cakes", "Cake", "Cakes"},       {"Cats", "Cat", "Cats"},
        {"Fungi", "Fungus", "Fungi"},     {"Taxis", "Taxi", "Taxis"},
        {"Day", "Day", "Days"},           {"Boy", "Boy", "Boys"},
        {"City", "City", "Cities"},       {"Fly", "Fly", "Flies"},
        {"Knife", "Knife", "Knifes"},     {"Fox", "Fox", "Foxes"},
        {"Wolf", "Wolf", "Wolves"},       {"Photo", "Photo", "Photos"},
        {"Match", "Match", "Matches"},    {"Dish", "Dish", "Dishes"},
        {"Path", "Path", "Paths"},        {"Car", "Car", "Cars"},
        {"Glass", "Glass", "Glasses"},    {"Bus", "Bus", "Buses"},
        {"Status", "Status", "Statuses"}, {"Analysis", "Analysis", "Analyses"},
        {"Glasses", "Glass", "Glasses"},  {"Buses", "Bus", "Buses"},
        {"BOX", "BOX", "BOXs"},           {"", "", "s"},
        // Plurals of "-sis" nouns, and of nouns ending in "se".
        {"Analyses", "Analysis", "Analyses"}, {"Crises", "Crisis", "Crises"},
        {"Theses", "Thesis", "Theses"},   {"Diagnoses", "Diagnosis", "Diagnoses"},
        {"Hypotheses", "Hypothesis", "Hypotheses"}, {"Crisis", "Crisis", "Crises"},
        {"Houses", "House", "Houses"},    {"Cases", "Case", "Cases"},
        {"Responses", "Response", "Responses"}, {"Processes", "Process", "Processes"},
        {"Viruses", "Virus", "Viruses"},
    };
    for (const Case& c : cases) {
        // Both outputs start as "x" and "y", so a case passes only if DeriveNounForms writes both
        // rather than leaving one untouched.
        std::string singular = "x", plural = "y";
        NounLearning::DeriveNounForms(c.word, singular, plural);
        EXPECT_EQ(singular, c.singular) << c.word;
        EXPECT_EQ(plural, c.plural) << c.word;
    }
}

// A name that only ends like a plural keeps its letters; a plural the modeller means gives
// its singular. The word lists installed with the program tell the two apart.
TEST(NounFormsOf, TheWordListsTellPluralsFromNames) {
    // Unlike DeriveNounForms, NounFormsOf consults the common-word list; an empty list means the
    // installed lists were not found.
    const WordList& words = EnglishWords::Common();
    ASSERT_FALSE(words.empty()) << "the word lists scripts/install-deps.sh installs";
    struct Case {
        const char* word;
        const char* singular;
        const char* plural;
    };
    // A word ending like a plural keeps its letters when the lists do not show it as one, so
    // "Gas", "James" and "Lens" stay singular and gain "es". "Boxes", "Coffee Cups" and
    // "Lock-Boxes" are plurals and change only in their last word.
    const Case cases[] = {
        {"Gas", "Gas", "Gases"},
        {"James", "James", "Jameses"},
        {"Taxi", "Taxi", "Taxis"},
        {"Raspberry Pi", "Raspberry Pi", "Raspberry Pis"},
        {"Lens", "Lens", "Lenses"},
        {"\xC3\x89mile Dubois", "\xC3\x89mile Dubois", "\xC3\x89mile Duboises"},
        {"Boxes", "Box", "Boxes"},
        {"Servings", "Serving", "Servings"},
        {"Drivers", "Driver", "Drivers"},
        {"Coffee Cups", "Coffee Cup", "Coffee Cups"},
        {"Lock-Boxes", "Lock-Box", "Lock-Boxes"},
        {"Colours", "Colour", "Colours"},
        {"Fungi", "Fungus", "Fungi"},
        {"Analyses", "Analysis", "Analyses"},
        {"Glass", "Glass", "Glasses"},
        {"Car", "Car", "Cars"},
        // Compounds the lists do not know, of a word they do.
        {"Microservices", "Microservice", "Microservices"},
        {"Webhooks", "Webhook", "Webhooks"},
        {"Datasets", "Dataset", "Datasets"},
    };
    for (const Case& c : cases) {
        std::string singular, plural;
        NounLearning::NounFormsOf(c.word, words, singular, plural);
        EXPECT_EQ(singular, c.singular) << c.word;
        EXPECT_EQ(plural, c.plural) << c.word;
    }
}

TEST(NounFormsOf, WithoutAListTheEndingsDecide) {
    const std::string folder = ::testing::TempDir();
    {
        // The private list shows how FromFiles reads words: one per line with "\n" or "\r\n"
        // endings. A missing file in the set is passed over while the other still loads. A
        // capitalised entry such as "James" and a word with an apostrophe are not taken as common
        // words.
        std::ofstream list(folder + "/tiny-words");
        list << "box\nboxes\nJames\nbox's\r\ngas\r\n";
    }
    const WordList tiny = WordList::FromFiles({folder + "/tiny-words", folder + "/no-such-list"});
    // The look-up ignores the case of the word asked: "Box" is found through the entry "box".
    EXPECT_TRUE(tiny.HoldsCommonWord("Box"));
    EXPECT_TRUE(tiny.HoldsCommonWord("gas"));
    EXPECT_FALSE(tiny.HoldsCommonWord("James"));  // a proper name
    EXPECT_FALSE(tiny.HoldsCommonWord("box's"));
    std::string singular, plural;
    // With "box" known, "Boxes" is a plural, while "James" keeps its letters though it ends in
    // "es".
    NounLearning::NounFormsOf("Boxes", tiny, singular, plural);
    EXPECT_EQ(singular, "Box");
    NounLearning::NounFormsOf("James", tiny, singular, plural);
    EXPECT_EQ(singular, "James");

    // A list made only of missing files is empty, and then the endings decide alone: "Gas" loses
    // its "s" and becomes "Ga", the row that LearnNounMendsARowTheEndingsAloneMade repairs.
    const WordList none = WordList::FromFiles({folder + "/no-such-list"});
    EXPECT_TRUE(none.empty());
    NounLearning::NounFormsOf("Boxes", none, singular, plural);
    EXPECT_EQ(singular, "Box");
    NounLearning::NounFormsOf("Gas", none, singular, plural);
    EXPECT_EQ(singular, "Ga");
}

namespace {

// Reads tblNoun in ID order as (singular, plural) pairs. queryRows returns columns, so rows[0]
// holds SingleForm and rows[1] PluralForm, both indexed by row, and an empty result gives no
// pairs.
std::vector<std::pair<std::string, std::string>> nouns() {
    const auto rows = queryRows("SELECT SingleForm, PluralForm FROM tblNoun ORDER BY ID");
    std::vector<std::pair<std::string, std::string>> out;
    if (rows.empty()) return out;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        out.emplace_back(rows[0][i].toString(), rows[1][i].toString());
    }
    return out;
}

using Nouns = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// LearnNoun rewrites its argument to the singular and stores one row per noun. Learning the
// singular or the plural again adds no second row.
TEST_F(StoreTest, LearnNounStoresBothFormsAndHandsBackTheSingular) {
    std::string word = "Boxes";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Box");
    EXPECT_EQ(nouns(), (Nouns{{"Box", "Boxes"}}));
    word = "Box";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Box");
    word = "Boxes";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Box");
    EXPECT_EQ(nouns(), (Nouns{{"Box", "Boxes"}}));

    word = "Glass";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Glass");
    // The apostrophes reach both stored forms unchanged, and the plural is built on the last word.
    word = "O'Brien's Car";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "O'Brien's Car");
    EXPECT_EQ(nouns().back(), (std::pair<std::string, std::string>{"O'Brien's Car",
                                                                    "O'Brien's Cars"}));
}

TEST_F(StoreTest, LearnNounNamesAPluralByItsSingular) {
    // Each typed plural comes back as the singular DeriveNounForms makes, ending in "sis", and its
    // row pairs that singular with the plural typed.
    for (const char* typed : {"Analyses", "Crises", "Theses", "Diagnoses"}) {
        std::string word = typed;
        NounLearning::LearnNoun(word);
        std::string singular, plural;
        NounLearning::DeriveNounForms(typed, singular, plural);
        EXPECT_EQ(word, singular) << typed;
        EXPECT_EQ(word.substr(word.size() - 3), "sis") << typed;
    }
    EXPECT_EQ(nouns(), (Nouns{{"Analysis", "Analyses"},
                              {"Crisis", "Crises"},
                              {"Thesis", "Theses"},
                              {"Diagnosis", "Diagnoses"}}));
}

TEST_F(StoreTest, LearnNounCompletesAHalfRow) {
    // A row with an empty PluralForm is completed in place when its singular is learned: "Mouse"
    // gets "Mouses" from the endings, and no second row is added.
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES ('Mouse', '')"));
    std::string word = "Mouse";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Mouse");
    EXPECT_EQ(nouns(), (Nouns{{"Mouse", "Mouses"}}));
}

// A row learned by the endings alone, before the word lists were read, is mended when the
// name comes again; a pair the endings do not make is left as stored.
TEST_F(StoreTest, LearnNounMendsARowTheEndingsAloneMade) {
    // "Ga"/"Gas" is what the endings alone make of "Gas", while no ending rule makes "Ox"/"Oxen".
    // Learning "Gas" rewrites the first row to "Gas"/"Gases", and learning "Oxen" finds the second
    // as stored and returns "Ox".
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES ('Ga', 'Gas'), ('Ox', 'Oxen')"));
    std::string word = "Gas";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Gas");
    word = "Oxen";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Ox");
    // A new noun is appended after the mended rows, keeping ID order.
    word = "Taxi";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(word, "Taxi");
    EXPECT_EQ(nouns(), (Nouns{{"Gas", "Gases"}, {"Ox", "Oxen"}, {"Taxi", "Taxis"}}));
}

TEST_F(StoreTest, LearnNounOfOneElementOfAList) {
    std::vector<std::string> words = {"Cats", "Dogs", "Birds"};
    // Only element 1 is learned and rewritten; "Cats" and "Birds" stay plural and add no rows.
    NounLearning::LearnNoun(words, 1);
    EXPECT_EQ(words, (std::vector<std::string>{"Cats", "Dog", "Birds"}));
    EXPECT_EQ(nouns(), (Nouns{{"Dog", "Dogs"}}));
    // An index past the end adds no row.
    NounLearning::LearnNoun(words, 5);  // out of range: nothing
    EXPECT_EQ(nouns().size(), 1u);
}

TEST_F(StoreTest, GetPluralFormOfProcessesLearnedAndUnknownNouns) {
    std::string word = "City";
    NounLearning::LearnNoun(word);
    // A learned noun gives its stored plural, and an unlearned one gets a derived plural that is
    // not stored. "Driving" comes back unchanged, and "Sort Process" comes back as "Sort", the
    // same name IsValidProcessName leaves in its argument.
    EXPECT_EQ(NounLearning::GetPluralForm("City"), "Cities");
    EXPECT_EQ(NounLearning::GetPluralForm("Car"), "Cars");  // never learned
    EXPECT_EQ(NounLearning::GetPluralForm("Driving"), "Driving");
    EXPECT_EQ(NounLearning::GetPluralForm("Sort Process"), "Sort");
    EXPECT_EQ(countRows("tblNoun"), 1);  // learns nothing
    word = "O'Brien's Bus";
    NounLearning::LearnNoun(word);
    EXPECT_EQ(NounLearning::GetPluralForm("O'Brien's Bus"), "O'Brien's Buses");
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES ('Sheep', '')"));
    // A stored row with an empty plural is not used: "Sheep" gets the derived "Sheeps".
    EXPECT_EQ(NounLearning::GetPluralForm("Sheep"), "Sheeps");
}

TEST(IsValidProcessName, TheProcessRule) {
    struct Case {
        const char* name;
        bool valid;
        const char* after;
    };
    // Each case gives the verdict and what the name holds afterwards. The last word must end in
    // lowercase "ing", so "Car Washing" passes and "Big Sort" fails. A name ending in "Process" or
    // "process" is valid and loses that word, unless the word before already ends in "ing". The
    // check is case-sensitive, so "SORTING" and "Sort PROCESS" fail unchanged.
    const Case cases[] = {
        {"Sorting", true, "Sorting"},
        {"Sort", false, "Sort"},
        {"Sort Process", true, "Sort"},
        {"Sort process", true, "Sort"},
        {"Sorting Process", false, "Sorting Process"},
        {"Car Washing", true, "Car Washing"},
        {"Big Sort", false, "Big Sort"},
        {"", false, ""},
        {"SORTING", false, "SORTING"},
        {"Sort PROCESS", false, "Sort PROCESS"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(ProcessNaming::IsValidProcessName(name), c.valid) << c.name;
        EXPECT_EQ(name, c.after) << c.name;
    }
}

TEST(CapitalizeNameWords, WordsAndJoiningWords) {
    // Each word's first letter is raised and capitals already present are never lowered, as "COLD"
    // and "Bill Of Materials" show. Joining words such as "and", "is", "to", "or", "of" and "as
    // well as" stay lower case unless they open the name. Runs of spaces shrink to one and
    // trailing spaces go, so "  car" keeps one leading space while "   " becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"rock and  roll", "Rock and Roll"},
        {"water is hot", "Water is Hot"},
        {"is it", "Is It"},
        {"either way", "either Way"},
        {"go to market", "Go to Market"},
        {"cOLD water", "COLD Water"},
        {"salt or pepper", "Salt or Pepper"},
        {"bread as well as butter", "Bread as well as Butter"},
        {"cats ARE nice", "Cats aRE Nice"},
        {"car  ", "Car"},
        {"  car", " Car"},
        {"o'brien's car", "O'brien's Car"},
        {"travelling medium of vehicle", "Travelling Medium of Vehicle"},
        {"Bill Of Materials", "Bill Of Materials"},
        {"the car", "The Car"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ThingNameCase::CapitalizeNameWords(text), expected) << '"' << text << '"';
    }
}
