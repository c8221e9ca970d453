// Reading one long sentence, beside its floor: splitting the same bytes into their words.
// Reading is what a typed or imported sentence goes through before anything is drawn: its
// blanks tidied, its readable parts found and each classified. Sentences of 10 to 100,000
// words, of two forms: names only ("Part Abc Part Abc ..."), which no key phrase reads, and
// names with lower-case words between them ("Part abc Part abc ..."), read as a tagged
// relation. Counters: the time per word and its ratio to the floor's, which stays the same
// from 10 to 100,000 words when reading costs time linear in the sentence's length.
#include "bench/support/BenchTiming.h"
#include "oplparse/GeneratedForms.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceClassifier.h"
#include "store/TypedText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

enum class Form { NamesOnly, TaggedRelation };

std::string LongSentence(int words, Form form) {
    const char* const pair = form == Form::NamesOnly ? "Part Abc " : "Part abc ";
    std::string sentence;
    for (int i = 0; i < words / 2; ++i) sentence += pair;
    return sentence;
}

// What the execution of a sentence reads before it draws anything.
size_t Read(std::string sentence) {
    TypedText::DeleteExtraSpaces(sentence);
    size_t classified = 0;
    for (const std::string& part : GeneratedForms::ReadableParts(sentence))
        if (SentenceClassifier::ClassifySentence(part)) ++classified;
    return classified;
}

void BM_ReadLongSentence(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    const std::string sentence = LongSentence(words, static_cast<Form>(state.range(1)));
    // Enough runs that the short sentences are timed over as many words as the long ones.
    const int runs = std::max(3, 200000 / words);
    double readSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        readSeconds = benchtiming::MedianSeconds([&] { benchmark::DoNotOptimize(Read(sentence)); }, runs);
        floorSeconds = benchtiming::MedianSeconds(
            [&] { benchmark::DoNotOptimize(parsetext::Split(sentence, " ")); }, runs);
        state.SetIterationTime(readSeconds);
    }
    state.counters["read_ns_per_word"] = readSeconds / words * 1e9;
    state.counters["split_ns_per_word"] = floorSeconds / words * 1e9;
    state.counters["ratio_to_split"] = readSeconds / floorSeconds;
}

BENCHMARK(BM_ReadLongSentence)
    ->ArgNames({"words", "tagged"})
    ->ArgsProduct({{10, 100, 1000, 10000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
