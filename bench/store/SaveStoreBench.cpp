/*
 * Times writing ten records to a SQLite save store in a temporary folder and reading them back.
 * The fixture opens a store in an emptied folder and builds the records in memory. Both write
 * benchmarks change the records while timing is paused and then commit them as one transaction;
 * one serialises inside the timed part, the other beforehand, so the gap between them is roughly
 * the cost of serialising. The read benchmark commits once and then loads the records by key.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/store/IClock.h"
#include "platform/store/SqliteSaveStore.h"

namespace sv {
namespace {

struct UnitRecord {
    std::string id;
    std::string name;
    std::int32_t team = 0;
    Vector3 position;
    Quaternion rotation;
    std::vector<std::int32_t> healthLevels;
    float detectRange = 15.0f;
    bool markedAsInjured = false;
    // Hands each field to the visitor under its key. A new field needs its own line here, or the
    // visitor never sees it and it stays out of the JSON.
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("team", team);
        v("position", position);
        v("rotation", rotation);
        v("healthLevels", healthLevels);
        v("detectRange", detectRange);
        v("markedAsInjured", markedAsInjured);
    }
};

struct ModelRecord {
    std::vector<UnitRecord> units;
    template <class V>
    void Visit(V& v) {
        v("units", units);
    }
};

// Ten models of about 20 KB of JSON each: one save point of a level in play.
std::vector<ModelRecord> SavePoint() {
    std::vector<ModelRecord> models(10);
    for (auto& model : models) {
        // The index starts again for each model, so all ten hold equal units, with ids ending in
        // 1000 to 1069.
        for (int i = 0; i < 70; ++i) {
            UnitRecord unit;
            unit.id = "3f2504e0-4f89-41d3-9a0c-0305e82c" + std::to_string(1000 + i);
            unit.name = "Solider_Rifle_F";
            unit.team = i % 2;
            unit.position = {i * 0.37f, 0.0f, i * -1.13f};
            unit.rotation = {0.0f, 0.38268343f, 0.0f, 0.9238795f};
            unit.healthLevels = {100, 150, 200, 250, 300};
            model.units.push_back(unit);
        }
    }
    return models;
}

class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        // The process id keeps benchmarks running at the same time in separate folders. Removing
        // the folder first clears what an earlier process with the same id may have left, and is
        // no error when there is none.
        folder_ = std::filesystem::temp_directory_path() / ("sv-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        store_ = std::make_unique<SqliteSaveStore>(SqliteDatabase::Open(folder_, clock_));
        models_ = SavePoint();
    }
    void TearDown(benchmark::State&) override {
        // The store has to go first, so that it no longer uses the database when the files under
        // it are deleted.
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

protected:
    // Every save point differs from the last, as in play: a store that is handed the bytes it
    // already holds may skip the write and hide the commit's cost.
    void Advance() {
        ++round_;
        for (auto& model : models_) {
            for (auto& unit : model.units) {
                unit.position.x += 0.25f;
                // The first health level follows the round: 1 after the first call, 999 after the
                // 999th, then 0 again. The position keeps moving as well, so the content still
                // differs when the health value comes round.
                unit.healthLevels.front() = static_cast<std::int32_t>(round_ % 1000);
            }
        }
    }

    // Saves every model between BeginTransaction and Commit, so the ten writes share one commit.
    // Model i goes under key i, so keys_ must hold at least as many entries as models_.
    void Commit() {
        auto batch = store_->BeginTransaction();
        for (std::size_t i = 0; i < models_.size(); ++i) {
            store_->Save(keys_[i], models_[i]);
        }
        batch.Commit();
    }

    std::size_t JsonBytes() const {
        std::size_t bytes = 0;
        for (const auto& model : models_) {
            bytes += Serializer::ToText(model).size();
        }
        return bytes;
    }

    static void Report(benchmark::State& state, std::size_t bytes) {
        state.counters["json_bytes"] = static_cast<double>(bytes);
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    }

    // Declared before store_ and therefore destroyed after it, so the clock handed to the database
    // outlives the store.
    SystemClock clock_;
    std::filesystem::path folder_;
    std::unique_ptr<SqliteSaveStore> store_;
    std::vector<ModelRecord> models_;
    std::vector<std::string> keys_{ModelKeys()};
    // SetUp rebuilds the models but leaves this count running on.
    std::uint64_t round_ = 0;

private:
    static std::vector<std::string> ModelKeys() {
        std::vector<std::string> keys;
        for (int i = 0; i < 10; ++i) {
            keys.push_back("model_" + std::to_string(i));
        }
        return keys;
    }
};

// Serialising and committing a save point whose content changed.
BENCHMARK_F(StoreFixture, SavePointOfTenRecordsAsOneBatch)(benchmark::State& state) {
    // Taken before the loop because it serialises every model, which must not count towards the
    // commit time.
    const std::size_t bytes = JsonBytes();
    for (auto _ : state) {
        state.PauseTiming();
        Advance();
        state.ResumeTiming();
        Commit();
    }
    Report(state, bytes);
}

// The floor for the one above: the same changing bytes, already serialised, in one transaction.
BENCHMARK_F(StoreFixture, PlainTransactionOfTheSameBytes)(benchmark::State& state) {
    const std::size_t bytes = JsonBytes();
    std::vector<std::string> texts(models_.size());
    for (auto _ : state) {
        state.PauseTiming();
        Advance();
        for (std::size_t i = 0; i < models_.size(); ++i) {
            // Serialising happens while timing is paused, which leaves only the transaction and
            // the text writes in the measurement.
            texts[i] = Serializer::ToText(models_[i]);
        }
        state.ResumeTiming();
        auto batch = store_->BeginTransaction();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store_->SaveText(keys_[i], texts[i]);
        }
        batch.Commit();
    }
    Report(state, bytes);
}

BENCHMARK_F(StoreFixture, LoadTenRecordsBack)(benchmark::State& state) {
    // The folder starts out empty, so the records must be written once before there is anything to
    // load.
    Commit();
    for (auto _ : state) {
        for (std::size_t i = 0; i < models_.size(); ++i) {
            benchmark::DoNotOptimize(store_->Load(keys_[i], ModelRecord{}));
        }
    }
}

}  // namespace
}  // namespace sv
