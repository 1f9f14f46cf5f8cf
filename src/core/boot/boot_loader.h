#pragma once

#include <string>
#include <vector>

#include "core/boot/boot_step.h"
#include "foundation/timing/executer.h"

namespace pelora {

/// Applies the launch settings and runs the boot steps below it, one after another and a frame apart, posting a status
/// and a progress for the boot screen. The first boot ends with the next scene; enabling the loader anew boots again,
/// without the steps that run only once.
class BootLoader : public Component {
public:
    /// Empty until the loader's first frame.
    static Handle<BootLoader> Ins();

    void StartBoot();
    void BootCompleted();

    /// From `StartBoot` to `BootCompleted`.
    bool Booting() const { return booting_; }
    Handle<BootStep> CurrentBootStep() const { return currentBootStep_; }

    void OnEnable() override;
    void OnFirstFrame() override;

    bool bootOnStart = false;
    /// Game seconds before the first step.
    float bootDelay = 0.5f;
    std::string bootStatusEvent = "bootStatus";
    std::string progressEvent = "progressUpdate";
    std::string bootCompletedEvent = "GoToMain";
    bool logStep = false;
    /// The scene that the first boot leads to.
    std::string nextScene;
    Event<> startBootEvent;
    Event<> endBootEvent;
    /// The step to run next in place of the following one. It is used once.
    Handle<BootStep> ForceNextStep;

private:
    void ScaleResolution();
    void UpdateBootStep();
    void PerformBootStep();
    void PerformNextFrame();
    void LeaveBootScene();
    void OnStepCompleted();
    void OnSceneLoaded();
    void OnHaveConnection();
    bool LogsSteps() const;

    std::vector<Handle<BootStep>> bootSteps_;
    Handle<BootStep> currentBootStep_;
    LateExe::Executer executer_{*this};
    /// The current step waits for the connection.
    bool stepCancel_ = false;
    bool initialized_ = false;
    bool booting_ = false;
    bool firstBoot_ = true;
    int maxStep_ = 0;
    int stepCount_ = 0;
};

}  // namespace pelora
