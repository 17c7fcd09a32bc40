/*
 * Edits the transitions, music and sound effects options, with the sound following at once. The
 * channel rows write straight to the global options, after which the screen passes these to the
 * sound engine; the transitions choice stays in its switch until Accept. Cancel therefore has
 * sound options to put back, but nothing to undo for the transitions. Switches and buttons are
 * handled on events and the volume arrows on frames, while the volume bars are painted over the
 * finished picture at each refresh.
 */
#include <utility>

#include "base/settings.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "engine/sound/sound.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/stepper.h"
#include "screens/common/toggle.h"
#include "screens/entries.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr int TransitionsY = 80;
constexpr int MusicY = 160;
constexpr int EffectsY = 300;
constexpr int VolumeDrop = 40;  // below its channel's row
constexpr Point LabelAt(int y) { return {180, y}; }
constexpr Toggle::Layout YesNoAt(int y) { return {{360, y + 10}, {460, y + 10}}; }
constexpr Toggle::Layout ContinuousLayout = {
    {ScreenWidth - 240, 240}, {240, 240}, Align::Centre, TxtMusicContinuous, TxtMusicByScreen};
constexpr Point AcceptAt = {160, 420};
constexpr Point CancelAt = {480, 420};

constexpr int VolumeSteps = 16;
constexpr int SegmentWidth = 5;
// The last of the 16 segments starts at 15 * 8 = 120 and is 5 wide, which gives the 125 of the
// bar's width in ChannelRows. Change them together, or the rectangle marked dirty will no longer
// match what is painted.
constexpr int SegmentPitch = 8;
constexpr int LitSegment = 20;
constexpr int DarkSegment = 10;

// The two rows of the music, or of the effects. They work on the options themselves, so that a change is
// heard at once.
class ChannelRows {
public:
    ChannelRows(Ecran& owner, UiString name, int y, bool& onOption, int& volumeOption)
        : screen(owner),
          on(onOption),
          volume(volumeOption),
          bar{364, y + VolumeDrop, 125, 20},
          toggle(owner, YesNoAt(y), onOption && SoundAvailable),
          arrows(owner, {340, bar.y}, {510, bar.y}, {0, VolumeSteps}, 200),
          volumeLabel(owner.AddText(UiText(TxtVolume), LabelAt(bar.y), CentredText(Font::Large))) {
        screen.AddText(UiText(name), LabelAt(y),
                       CentredText(Font::Large, SoundAvailable ? OwnColour : HalfGold));
        toggle.SetInteractive(SoundAvailable);
        wasOn = on = toggle.IsOn();
        ShowState();
    }

    // After a poll. True when the channel was switched on or off.
    bool FollowSwitch() {
        const std::optional<bool> wanted = toggle.Pressed();
        // A second no would keep the silence as the volume to come back to.
        if (!wanted || (!*wanted && !on)) return false;
        on = *wanted;
        if (on) {
            volume = keptVolume;
        } else {
            // The volume is put aside and set to 0: switching off at 9 keeps 9, and switching on
            // again brings it back.
            keptVolume = std::exchange(volume, 0);
        }
        ShowState();
        return true;
    }

    // Step moves the global option itself, from 0 to VolumeSteps, so the caller can apply it as
    // soon as this returns true.
    bool FollowArrows() { return arrows.Step(volume); }

    void Restore() {
        on = wasOn;
        volume = keptVolume;
    }

    const Rect& Bar() const { return bar; }

    // Brightens the picture already in the back buffer instead of drawing a colour, so the
    // background shows through the bar.
    void PaintBar() const {
        for (int i = 0; i < VolumeSteps; ++i) {
            const Rect segment = {bar.x + SegmentPitch * i, bar.y, SegmentWidth, bar.h};
            // With the channel on and a volume of 5, segments 0 to 4 are brightened by 20 and the
            // other eleven by 10. With the channel off these levels are halved, to 10 and 5.
            const int level = (i < volume ? LitSegment : DarkSegment) / (on ? 1 : 2);
            BlitImageBrightened(ImageOf(BackBuffer, segment), BackBuffer, segment.x, segment.y, level);
        }
    }

private:
    // Disabling the arrows keeps the volume from being moved while the channel is silent.
    void ShowState() {
        arrows.SetEnabled(on);
        screen.SetTextColour(volumeLabel, on ? OwnColour : HalfGold);
    }

    Ecran& screen;
    bool& on;
    int& volume;
    bool wasOn = false;
    int keptVolume = volume;  // on entry, or when last switched off
    // Declared before `arrows` and `volumeLabel`, whose positions are read from bar.y: members are
    // built in the order of declaration. For MusicY, 160, bar.y is 200.
    Rect bar;
    Toggle toggle;
    Stepper arrows;
    WidgetId volumeLabel;
};

// A channel that is off is no longer fed, and would go round its buffer for ever.
void ApplyMusicOptions() {
    SetMusicVolume(iVolumeMusique);
    if (!bMusique) StopMusic();
}

void ApplyEffectOptions() {
    SetEffectListVolume(iVolumeSon);
    if (!bSon) StopEffects();
}

class EcranOptions : public Ecran {
public:
    // The switches and rows are members, so they exist when this body runs and ShowContinuous can
    // already set one of them.
    EcranOptions() {
        SetBackground(NightSky);
        AddText(UiText(TxtTransitions), LabelAt(TransitionsY), CentredText(Font::Large));
        ShowContinuous();
    }

private:
    void OnCloseRequest() override { Leave(); }

    void OnEvent() override {
        transitions.Pressed();
        if (music.FollowSwitch()) {
            // The choice between continuous music and music by screen has a meaning only while
            // there is music, so it follows each change of the music switch.
            ShowContinuous();
            ApplyMusicOptions();
        }
        // A press on the second answer carries false, so the presence of a value is tested, not
        // the value.
        if (continuous.Pressed().has_value()) bMusiqueContinue = continuous.IsOn();
        if (effects.FollowSwitch()) ApplyEffectOptions();
        if (Clicked(accept)) Accept();
        if (Clicked(cancel)) Cancel();
    }

    void OnFrame() override {
        if (music.FollowArrows()) ApplyMusicOptions();
        if (effects.FollowArrows()) {
            ApplyEffectOptions();
            // A sample at the new volume, which must be applied first. The music needs none, since
            // it can be heard while it plays.
            PlayListedEffect(0);
        }
    }

    void Refresh() override {
        // The bars are brightened from what the back buffer holds, so Update must first restore
        // the background under them. Without the dirty rectangles, each refresh would brighten the
        // result of the one before.
        for (const ChannelRows* channel : {&music, &effects}) AddDirtyRect(channel->Bar());
        Update();
        for (const ChannelRows* channel : {&music, &effects}) channel->PaintBar();
        Draw();
    }

    void ShowContinuous() {
        // With the music off neither answer is selected, and the switch below no longer responds.
        continuous.Select(bMusique ? std::optional(bMusiqueContinue) : std::nullopt);
        continuous.SetInteractive(bMusique);
    }

    // The rows have already written their options, so only the switches of this screen are copied,
    // and this must precede WriteSettings.
    void Accept() {
        bTransitions = transitions.IsOn();
        bMusiqueContinue = continuous.IsOn();
        WriteSettings();
        Back();
    }

    // The globals are put back first, because the two Apply functions read them. bTransitions
    // needs nothing, as only Accept writes it.
    void Cancel() {
        music.Restore();
        effects.Restore();
        bMusiqueContinue = wasContinuous;
        ApplyMusicOptions();
        ApplyEffectOptions();
        Back();
    }

    void Back() {
        StepBackIntoGame();
        Leave();
    }

    // Taken when the screen is built, because a press on the switch writes bMusiqueContinue at
    // once.
    bool wasContinuous = bMusiqueContinue;
    Toggle transitions{*this, YesNoAt(TransitionsY), bTransitions};
    ChannelRows music{*this, TxtMusic, MusicY, bMusique, iVolumeMusique};
    Toggle continuous{*this, ContinuousLayout, bMusiqueContinue};
    ChannelRows effects{*this, TxtSoundEffects, EffectsY, bSon, iVolumeSon};
    WidgetId accept = AddTextButton(UiText(TxtAccept), AcceptAt, LargeButton);
    WidgetId cancel = AddTextButton(UiText(TxtCancel), CancelAt, LargeButton);
};

}  // namespace

void ExecuteOptions() { Execute<EcranOptions>(); }

}  // namespace vanteris
