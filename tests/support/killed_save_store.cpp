/*
 * Plays a deed again and again against a save store that refuses writes after a set number, one
 * more each round, and compares what each kill leaves. A round sets the stage, wraps the store,
 * acts, restarts and records how the figures moved. The first round without a refused write ends
 * the loop and gives the whole change.
 */
#include "support/killed_save_store.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "platform/local/faults.h"
#include "platform/service_error.h"

namespace pelora {

KilledSaveStore& KilledSaveStore::After(int writes) {
    // Fetched before the new store is provided, as afterwards this lookup would give the wrapper
    // itself.
    SaveStore& device = Service<SaveStore>();
    return World::Current().Provide<SaveStore>(std::make_unique<KilledSaveStore>(device, writes));
}

void KilledSaveStore::Save(std::string_view name, std::string_view content, std::string_view password) {
    Write();
    device_.Save(name, content, password);
}

void KilledSaveStore::Delete(std::string_view name) {
    Write();
    device_.Delete(name);
}

void KilledSaveStore::Copy(std::string_view from, std::string_view to) {
    Write();
    device_.Copy(from, to);
}

void KilledSaveStore::Write() {
    // With 2 writes allowed the count goes 1, 0, -1: the third write fails, and so does each later
    // one as the count keeps falling.
    if (--writesLeft_ >= 0) return;
    if (Faults* faults = World::Current().Find<Faults>()) faults->Fail("cloud");
    throw ServiceError("the game was killed");
}

void ExpectWholeOrNothing(const std::function<void()>& start, const std::function<void()>& act,
                          const std::function<void()>& restart, const std::function<std::vector<double>()>& figures) {
    const auto changeSince = [&](const std::vector<double>& before) {
        std::vector<double> change = figures();
        std::ranges::transform(change, before, change.begin(), std::minus());
        return change;
    };
    std::vector<std::vector<double>> changes;
    std::vector<double> shown;
    for (int writes = 0;; ++writes) {
        ASSERT_LT(writes, 20) << "the deed never ends";
        start();
        const std::vector<double> before = figures();
        const KilledSaveStore& store = KilledSaveStore::After(writes);
        act();
        // Read before the restart, which destroys the world that holds the store and leaves this
        // reference dangling.
        const bool outlived = store.Outlived();
        if (outlived) shown = changeSince(before);
        restart();
        changes.push_back(changeSince(before));
        if (outlived) break;
    }
    const std::vector<double> none(changes.back().size()), whole = changes.back();
    EXPECT_NE(whole, none) << "the deed changes nothing";
    EXPECT_EQ(whole, shown) << "killed after all of its writes, the deed is not what the player saw";
    // Skips the last round, which is the whole change itself; a deed without writes has that round
    // alone.
    for (std::size_t kill = 0; kill + 1 < changes.size(); ++kill) {
        EXPECT_THAT(changes[kill], testing::AnyOf(none, whole)) << "killed after " << kill << " writes";
    }
}

}  // namespace pelora
