// Classification, phrase extraction, name lists and the parser as text operations, from the
// examples of their rules.
#include "oplparse/ParseText.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedNameLists.h"
#include "oplparse/ParsedCardinality.h"
#include "store/Globals.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
    const char* in;
    const char* out;
};

// The classification as "<type name>,<keyword>" (no type name for the commands and
// "zooms into"), or "no sentence".
std::string KindText(const std::string& sentence) {
    const std::optional<SentenceClassifier::SentenceKind> k =
        SentenceClassifier::ClassifySentence(sentence);
    return k ? OpmTypes::TypeName(k->kind) + "," + k->keyword : "no sentence";
}

// Each expectation renders the classifier's answer as "<type name>,<keyword>"; for instance "Car
// Handles Driver." finds no sentence because the keyword is capitalised, while "Operators handle
// Welding." is still an Agent sentence with the plural keyword.
TEST(ClassifySentence, KeyPhrasesAndTags) {
    const Case cases[] = {
        {"A handles Bing.", "Agent,handles"},
        {"Operators handle Welding.", "Agent,handle"},
        {"Zoom out of Car.", ",Zoom out of"},
        {"zoom out of Car.", ",zoom out of"},
        {"Car Handles Driver.", "no sentence"},
        {"Operator handles Machine and requires Tool.", "Agent,handles"},
        {"A and B are related.", "Mutual Relation,are related"},
        // A command counts only as the first words, and never beside a relation's phrase.
        {"Engine consists of Manifold Cover.", "Aggregation,consists of"},
        {"Room consists of Folding Chair.", "Aggregation,consists of"},
        {"Folding consists of Creasing, Pressing.", "Aggregation,consists of"},
        {"Folding Chair.", ",Folding"},
        {"Unfold Engine.", ",Unfold"},
        {"Rex is an instance of Dog.", "Instantiation,is an instance of"},
        {"Dog is an Animal.", "Specialization,is"},
        {"Car is driven by Driver.", "Relation,is driven by"},
        {"Car is driven by (1..m) Driver.", "Relation,is driven by"},
        {"Car is driven by at least one Driver.", "Relation,is driven by"},
        {"Car is driven by 2 to 4 Drivers.", "Relation,is driven by"},
        {"Cable feeds many Pumps.", "Relation,feeds"},
        {"Cable feeds 2 to 4 Pumps and at least one Valve.", "Relation,feeds"},
        {"Cable feeds either many Pumps or an optional Valve.", "Relation,feeds"},
        {"At least one Car is driven by Driver.", "Relation,is driven by"},
        {"Car is driven by Driver on Road.", "Relation,is driven by on"},
        {"Driver and Car are friends.", "Mutual Relation,are friends"},
        {"Cars and Trucks are Vehicles.", "Specialization,are"},
        {"Cars are Vehicles.", "Specialization,are"},
        {"Many Cars are driven by Driver.", "Relation,are driven by"},
        {"Poodle and others are Dogs.", "Specialization,are"},
        {"A and B and C are friends.", "Specialization,are"},
        {"Values of Speed are slow, fast.", "State,values of"},
        {"Water can be hot, cold.", "State,can be"},
        {"Heating changes Water from cold to hot.", "Effect,changes"},
        {"Engine is initially cold.", "Initial State,is initially"},
        {"Heating zooms into Mixing, Stirring.", ",zooms into"},
        {"Boiling occurs if Water is hot.", "Instrument,occurs if"},
        // A keyword ends at a comma.
        {"Car is driven, by Driver.", "Relation,is driven"},
        {"", "no sentence"},
        {"just some words", "no sentence"},
    };
    // The input is streamed after each failed comparison so a failure names its case.
    for (const Case& c : cases) EXPECT_EQ(KindText(c.in), c.out) << c.in;
}

// NormaliseListSeparators works in place: "either ... or", "and" and "as well as" become
// comma-separated lists, while the apostrophe in "Carl's Car" is left alone.
TEST(PhraseExtraction, ListSeparatorsAndArticles) {
    const Case separators[] = {
        {"Processing requires Tool either A or B", "Processing requires Tool A, B"},
        {"Either A or B", "A, B"},
        {"A consists of B and C", "A consists of B, C"},
        {"Door can be either open or closed", "Door can be open, closed"},
        {"Carl's Car", "Carl's Car"},
        {"A, and B as well as C", "A, B, C"},
    };
    // A copy is taken because the function rewrites its argument.
    for (const Case& c : separators) {
        std::string s = c.in;
        SentenceClassifier::NormaliseListSeparators(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    // RemoveArticles drops each leading "a", "an" or "A" before a name, keeps "an optional" for
    // the cardinality step, and leaves a lone "a", "The" and an "and" between two names as they
    // are; blanks alone give "", a trailing comma is dropped, and "A and B and C" gives "".
    const Case articles[] = {
        {"a Car, an Engine, A Wheel", "Car, Engine, Wheel"},
        {"an optional Engine", "an optional Engine"},
        {"a", "a"},
        {"Landing Gear", "Landing Gear"},
        {"The Car", "The Car"},
        {"  ", ""},
        {"a Car and an Engine", "Car and Engine"},
        {"A and B and C", ""},
        {"a Car, an Engine,", "Car, Engine"},
    };
    for (const Case& c : articles) EXPECT_EQ(SentenceClassifier::RemoveArticles(c.in), c.out) << c.in;
}

TEST(PhraseExtraction, Cardinality) {
    struct CardinalityCase {
        const char* phrase;
        const char* code;
        const char* rest;
    };
    // The cardinality words are removed but their blanks stay, one per word: "at least one Wheel"
    // leaves three blanks before "Wheel", "an optional Engine" leaves two. Only the first
    // cardinality sets the code, so "an optional Radio, an optional Sunroof" reports "?" once, and
    // "many (0..1) Wheels" keeps the range in the rest.
    const CardinalityCase cases[] = {
        {"at least one Wheel", "+", "   Wheel"},
        {"an optional Radio, an optional Sunroof", "?", "  Radio,   Sunroof"},
        {"an optional Engine", "?", "  Engine"},
        {"optional Wheels", "*", " Wheels"},
        {"Wheels optional", "", "Wheels optional"},
        {"many Wheels", "m", " Wheels"},
        {"M Wheels", "m", " Wheels"},
        {"(1..m) Wheels", "+", " Wheels"},
        {"2..5 Seats", "2..5", " Seats"},
        {"4 Wheels", "4", " Wheels"},
        {"Wheels", "", "Wheels"},
        {"many (0..1) Wheels", "m", " (0..1) Wheels"},
        {"Wheel at least", "", "Wheel at least"},
        // A cardinality word inside a name is part of the name.
        {"m Mmachine", "m", " Mmachine"},
        {"many Germany", "m", " Germany"},
        // Only the words in front of the name: a number or range inside it is its own.
        {"Tank 2", "", "Tank 2"},
        {"Tank 2.0.1", "", "Tank 2.0.1"},
        {"3 Tank 2", "3", " Tank 2"},
    };
    // The code starts empty on each case; an empty expected code means no cardinality was found
    // and the phrase was returned unchanged.
    for (const CardinalityCase& c : cases) {
        std::string code, phrase = c.phrase;
        ParsedCardinality::ExtractCardinality(code, phrase);
        EXPECT_EQ(code, c.code) << c.phrase;
        EXPECT_EQ(phrase, c.rest) << c.phrase;
    }
}

// ExtractStateWords moves the words in front of the name into the state and leaves the name in the
// phrase; "hot and cold Water" gives the state "hot cold", with the "and" dropped.
TEST(PhraseExtraction, StateWordsAndStateChange) {
    const Case words[] = {
        {"hot Water", "hot|Water"},
        {"very hot Water", "very hot|Water"},
        {"Water", "|Water"},
        {"hot and cold Water", "hot cold|Water"},
        // Only the words in front of the name: its own letters stay ("hot" in "Photo").
        {"hot Photo", "hot|Photo"},
        {"Photo Plate", "|Photo Plate"},
    };
    for (const Case& c : words) {
        std::string phrase = c.in, state;
        SentenceClassifier::ExtractStateWords(phrase, state);
        EXPECT_EQ(state + "|" + phrase, c.out) << c.in;
    }
    // SplitStateChange is given the process and object names and returns the states after "from"
    // and "to".
    std::string s1, s2;
    EXPECT_TRUE(SentenceClassifier::SplitStateChange("Heating changes Water from cold to hot.", "Heating",
                                              "Water", s1, s2));
    EXPECT_EQ(s1 + "|" + s2, "cold|hot");
    // With a chain of states only the first two are taken: "from cold to warm to hot" yields
    // "cold" and "warm".
    EXPECT_TRUE(SentenceClassifier::SplitStateChange("Heating changes Water from cold to warm to hot",
                                              "Heating", "Water", s1, s2));
    EXPECT_EQ(s1 + "|" + s2, "cold|warm");
    // Without a "to" part the split fails.
    EXPECT_FALSE(SentenceClassifier::SplitStateChange("Heating changes Water from cold", "Heating",
                                               "Water", s1, s2));
}

TEST(PhraseExtraction, BooleanObjects) {
    // The temporary database gives TheSession() a store to search for existing Boolean objects.
    testsupport::TempDatabase db;
    struct BooleanCase {
        const char* name;
        const char* keyword;
        const char* outName;
        const char* state;
    };
    // Even when no Boolean object is stored, the condition is rewritten as its question form
    // ("Door is not open" becomes "Door is open?"). The state is "yes" or "no" for "occurs if",
    // empty for "determine whether", and a bare "Door" gains a "?".
    const BooleanCase cases[] = {
        {"Door is not open", "occurs if", "Door is open?", "no"},
        {"Door is open", "occurs if", "Door is open?", "yes"},
        {"Door is not open", "determine whether", "Door is open?", ""},
        {"Door", "requires", "Door?", ""},
    };
    for (const BooleanCase& c : cases) {
        // The state starts as "x" so the expectation proves it is overwritten, even with "".
        std::string name = c.name, state = "x";
        // False here because no Boolean object of that name exists yet; only the rewriting is
        // checked.
        EXPECT_FALSE(
            SentenceClassifier::ResolveBooleanObject(TheSession(), name, state, c.keyword));
        EXPECT_EQ(name, c.outName);
        EXPECT_EQ(state, c.state) << c.name << " " << c.keyword;
    }
    // Once the question shape is stored, the same condition resolves to it and the call returns
    // true.
    testsupport::insertShape("Door is open?", OPMType::BooleanObject);
    std::string name = "Door is not open", state;
    EXPECT_TRUE(SentenceClassifier::ResolveBooleanObject(TheSession(), name, state, "occurs if"));
    EXPECT_EQ(name + "|" + state, "Door is open?|no");
    name = "Door is not open";
    // With "determines whether" the negation still finds the stored object but gives no state.
    EXPECT_TRUE(SentenceClassifier::ResolveBooleanObject(TheSession(), name, state,
                                                         "determines whether"));
    EXPECT_EQ(state, "");
    // A quote in the condition is text, not statement syntax.
    name = "Bob's Door is open";
    EXPECT_FALSE(SentenceClassifier::ResolveBooleanObject(TheSession(), name, state, "occurs if"));
}

// SplitStateList overwrites the vector on each call and drops empty items (",,"). "can be"
// lower-cases each state, "values of" capitalises each one ("MEDIUM" becomes "Medium"), and any
// other keyword yields one empty string per item.
TEST(NameLists, StatesAndTypes) {
    std::vector<std::string> states;
    ParsedNameLists::SplitStateList(states, "open,, Closed", "can be");
    EXPECT_EQ(states, (std::vector<std::string>{"open", "closed"}));
    ParsedNameLists::SplitStateList(states, "low, MEDIUM, high", "values of");
    EXPECT_EQ(states, (std::vector<std::string>{"Low", "Medium", "High"}));
    ParsedNameLists::SplitStateList(states, "low, high", "consists of");
    EXPECT_EQ(states, (std::vector<std::string>{"", ""}));

    std::vector<std::string> names;
    std::vector<OPMType> types;
    // ClassifyNameList fills names and types in the same order, one type per name; the trailing
    // "?" of the first name marks a Boolean object.
    ParsedNameLists::ClassifyNameList(names, types, "Door is open?, Car, Driving");
    EXPECT_EQ(names, (std::vector<std::string>{"Door is open?", "Car", "Driving"}));
    EXPECT_EQ(types,
              (std::vector<OPMType>{OPMType::BooleanObject, OPMType::Object, OPMType::Process}));
}

// The parse of one sentence as "origin:type|end:type|state|link words", or "False|link
// words"; the link words as "<origin cardinality>,<keyword>,<end cardinality>".
std::string Parse(const std::string& sentence, const std::string& kind,
                  const std::string& keyword) {
    // The kind arrives as text and is turned into a type by TypeFromName, so the cases below can
    // name it as the classifier would.
    const ParsedSentence p =
        SentenceParser::ParseSentence(TheSession(), OpmTypes::TypeFromName(kind), keyword,
                                      sentence);
    // The link words are read before the parse result is checked, because a failed parse still
    // reports the cardinalities and keyword it found.
    const std::string link =
        p.link.originCardinality + "," + p.link.keyword + "," + p.link.endCardinality;
    if (!p.parsed) return "False|" + link;
    return p.originName + ":" + OpmTypes::TypeName(p.originType) + "|" + p.endName + ":" +
           OpmTypes::TypeName(p.endType) + "|" + p.state + "|" + link;
}

TEST(ParseSentence, Examples) {
    testsupport::TempDatabase db;
    struct ParseCase {
        const char* sentence;
        const char* kind;
        const char* keyword;
        const char* result;
    };
    // For a specialization the general thing is the origin: "Dog is an Animal." gives Animal as
    // origin and Dog as end. For state sentences the end name is the whole state list.
    const ParseCase cases[] = {
        {"Water can be hot, cold.", "State", "can be", "Water:Object|hot, cold:State||,can be,"},
        {"Values of Temperature are high, low.", "State", "values of",
         "Temperature:Object|High, Low:State||,values of,"},
        {"Heating changes Water from cold to hot.", "Effect", "changes",
         "Heating:Process|Water:Object||,changes,"},
        {"Car relates to 1..m Wheel.", "Relation", "relates to",
         "Car:Object| Wheel:Object||,relates to,+"},
        {"Dog is an Animal.", "Specialization", "is", "Animal:Object|Dog:Object||,is,"},
        {"Zoom into Heating.", "Shape", "Zoom into", "Heating:Process|:||,Zoom into,"},
        {"Heating zooms into Mixing, Stirring.", "Shape", "zooms into",
         "Heating:Process|Mixing, Stirring:Process||,zooms into,"},
        {"skilled Operator handles Welding.", "Agent", "handles",
         "Operator:Object|Welding:Process|skilled|,handles,"},
        {"Welding requires hot Steel.", "Instrument", "requires",
         "Welding:Process|Steel:Object|hot|,requires,"},
        {"Engine is initially cold.", "Initial State", "is initially",
         "Engine:Object|cold:Initial State||,is initially,"},
        {"Doors are initially closed.", "Initial State", "are initially",
         "Doors:Object|closed:Initial State||,are initially,"},
        {"an optional Driver handles many Cars.", "Agent", "handles", "False|?,handles,m"},
        // A Boolean object's words are capitalised; a lower-case word is an object's state.
        {"Boiling occurs if Water is Hot", "Instrument", "occurs if",
         "Boiling:Process|Water is Hot?:Boolean Object|yes|,occurs if,"},
        {"Boiling occurs if Water is hot", "Instrument", "occurs if",
         "Boiling:Process|Water:Object|hot|,occurs if,"},
        {"Shipping occurs if Card Is Valid", "Instrument", "occurs if",
         "Shipping:Process|Card is Valid?:Boolean Object|yes|,occurs if,"},
        // A process that breaks its rule: the end still decides.
        {"Car yields Steel.", "Yielder", "yields", "Car:|Steel:Object||,yields,"},
        {"Driver and Car are friends", "Mutual Relation", "are friends",
         "Driver:Object|Car:Object||,are friends,"},
        {"Driver, Car are friends", "Mutual Relation", "are friends",
         "Driver:Object|Car:Object||,are friends,"},
        {"Heating changes Water to hot", "Effect", "changes", "False|,changes,"},
        // Cut at the key phrase as whole words, never at letters inside a name.
        {"Fish is an Animal.", "Specialization", "is", "Animal:Object|Fish:Object||,is,"},
        {"Poodle is Dog.", "Specialization", "is", "Dog:Object|Poodle:Object||,is,"},
        {"Dispatching is a Handling.", "Specialization", "is",
         "Handling:Process|Dispatching:Process||,is,"},
        {"Welding requires hot Photo.", "Instrument", "requires",
         "Welding:Process|Photo:Object|hot|,requires,"},
        {"Filling consumes Tank 2.0.1.", "Consumer", "consumes",
         "Filling:Process|Tank 2.0.1:Object||,consumes,"},
        {"Filling consumes 2 Tank 2.", "Consumer", "consumes",
         "Filling:Process| Tank 2:Object||,consumes,2"},
        {"O'Brien's Car handles Driving.", "Agent", "handles",
         "O'Brien's Car:Object|Driving:Process||,handles,"},
        {"Car Handles Driver.", "False", "False", "False|,False,"},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(Parse(c.sentence, c.kind, c.keyword), c.result) << c.sentence;
}

TEST(SentenceEnd, APeriodFollowedByWhiteSpaceOrTheEnd) {
    struct EndCase {
        const char* text;
        std::vector<std::string> sentences;
    };
    // A period ends a sentence only before white space or the end of the text, so "2..5", "2.0.1"
    // and "7.545" stay inside; line breaks within a sentence become single blanks, "hot.." stays
    // whole, and empty text gives no sentences.
    const EndCase cases[] = {
        {"A handles Bing. Cooking yields Soup.", {"A handles Bing.", "Cooking yields Soup."}},
        {"Car relates to 2..5 Wheels.", {"Car relates to 2..5 Wheels."}},
        {"Tank 2.0.1 holds 7.545 Liters.", {"Tank 2.0.1 holds 7.545 Liters."}},
        {"A handles Bing.\r\nCooking yields\r\nSoup.", {"A handles Bing.", "Cooking yields Soup."}},
        {"One.\tTwo.\nThree", {"One.", "Two.", "Three"}},
        {"Water can be hot..", {"Water can be hot.."}},
        {" . ..  ", {".."}},
        {"", {}},
    };
    for (const EndCase& c : cases)
        EXPECT_EQ(parsetext::SplitSentences(c.text), c.sentences) << c.text;
    // FlatText turns each CR LF pair, lone CR and lone LF into one blank.
    EXPECT_EQ(parsetext::FlatText("a\r\nb\rc\nd"), "a b c d");
    // Old sentences answer for equal new ones wherever they stand, letter case aside.
    EXPECT_EQ(parsetext::NewSentences("B is a C. a handles BING. D is an E.", "A handles Bing. B is a C."),
              (std::vector<std::string>{"D is an E."}));
    // Each old sentence answers for only one new one: of two equal new sentences, one is still
    // reported as new.
    EXPECT_EQ(parsetext::NewSentences("A is a B. A is a B.", "A is a B."),
              (std::vector<std::string>{"A is a B."}));
}

// AnalyzeResult capitalises each word of the name and says whether it fits the type: "water tank"
// becomes "Water Tank" and fits an Object.
TEST(AnalyzeResult, RulesAndTypes) {
    std::string name = "water tank";
    EXPECT_TRUE(SentenceParser::AnalyzeResult(name, OPMType::Object));
    EXPECT_EQ(name, "Water Tank");
    name = "boiling";
    // "boiling" is capitalised to "Boiling" even though it does not fit an Object; the same name
    // then fits a PhysicalProcess.
    EXPECT_FALSE(SentenceParser::AnalyzeResult(name, OPMType::Object));
    EXPECT_EQ(name, "Boiling");
    EXPECT_TRUE(SentenceParser::AnalyzeResult(name, OPMType::PhysicalProcess));
    name = "hot";
    // A state name keeps its lower case.
    EXPECT_TRUE(SentenceParser::AnalyzeResult(name, OPMType::BooleanState));
    EXPECT_EQ(name, "hot");
    EXPECT_FALSE(SentenceParser::AnalyzeResult(name, OPMType::Yielder));
}

}  // namespace
