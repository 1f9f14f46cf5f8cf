/*
 * Queues quests whose progress has moved and shows them one at a time in a drawer. Init filters
 * the updates of the player's quests into the backlog, an opening takes one quest from it, and a
 * close asks for the next opening while some are left. The backlog belongs to the world and not to
 * the drawer, so quests can wait without one.
 */
#include "progression/quests/views/quest_progress_drawer.h"

#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "foundation/helpers/list_ext.h"
#include "progression/quests/user_quest.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr std::size_t kCapacity = 10;

struct Backlog : PerWorld<Backlog> {
    QuestList pendingQuests;
    bool openInNextFrame = false;
};

bool WorthShowing(const QuestPtr& quest) {
    // Goes by the value before the update: with 5 required, a step from 4 to 5 is shown, but one
    // from 5 to 6 is not.
    return !quest->Claimed() && !quest->Detail()->silent && quest->Progress().lastValue < quest->RequireValue();
}

Task<> OpenInNextFrame() {
    Backlog::Ins().openInNextFrame = true;
    co_await NextFrame();
    // While the flag is set, Open() leaves the drawer closed, so it has to be cleared before the
    // call below.
    Backlog::Ins().openInNextFrame = false;
    QuestProgressDrawer::Open();
}

}  // namespace

void QuestProgressDrawer::Init() {
    UserQuest::Ins().onQuestUpdated.Add(World::Current(), [](const QuestList& quests) {
        const QuestList shown = ListExt::FindAll(quests, WorthShowing);
        if (!shown.empty()) Open(shown);
    });
}

void QuestProgressDrawer::Open(const QuestList& quests) {
    QuestList& pending = Backlog::Ins().pendingQuests;
    // Tested before the insert, and a batch is taken whole: with 10 waiting, 3 more make 13, and
    // the next batch is dropped.
    if (pending.size() > kCapacity) {
        return Log::Warning("PendingQuests reaches capacity ({}). Perhaps game does not config Quest Progress Drawer.",
                            kCapacity);
    }
    pending.insert(pending.end(), quests.begin(), quests.end());
    Open();
}

void QuestProgressDrawer::Open() {
    if (Backlog::Ins().pendingQuests.empty()) return;
    Drawer* drawer = Drawer::Find(kDrawerName);
    if (!drawer) return Log::Warning("{} does not configured!!", kDrawerName);
    if (drawer->Closed() && !Backlog::Ins().openInNextFrame) drawer->Open();
}

void QuestProgressDrawer::OnOpen() {
    BaseDrawer::OnOpen();
    QuestList& pending = Backlog::Ins().pendingQuests;
    if (!pending.empty()) UpdateUI(ListExt::Shift(pending));
}

void QuestProgressDrawer::UpdateUI(const QuestPtr& quest) {
    currentQuest_ = quest;
    SetPartTerm(titleText, quest->Detail()->displayName);
    SetPartTerm(descriptionText, quest->Detail()->description);
    progressor->SetRange(0, quest->RequireValue());
    // The old value stands while the drawer slides in; OnOpenFinished then moves the bar to the
    // new one, for example from 3 to 5.
    progressor->SetValueInstantly(quest->Progress().lastValue);
}

void QuestProgressDrawer::OnOpenFinished() {
    BaseDrawer::OnOpenFinished();
    if (currentQuest_) progressor->SetValue(currentQuest_->Progress().value);
}

void QuestProgressDrawer::OnClose() {
    BaseDrawer::OnClose();
    if (!Backlog::Ins().pendingQuests.empty()) OpenInNextFrame();
}

}  // namespace pelora
