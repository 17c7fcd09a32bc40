/*
 * Turns a mixer error code into a message box and a yes-or-no answer. `ShowDirectSoundError`
 * answers true at once for no error. Any other code goes to `Describe`, which searches a fixed
 * table from the top, and ends in a box and false. Nothing is kept between calls.
 */
#include "engine/sound/sound_error.h"

#include "base/text.h"
#include "platform/system.h"

namespace vanteris {
namespace {

struct ErrorDescription {
    std::uint32_t code;
    std::string_view text;
};

// The views point at string literals, so a text that `Describe` returns stays valid after the
// call. Leading and trailing spaces go into the box as well.
constexpr ErrorDescription Descriptions[] = {
    {0x80004002, "No Interface"},
    {0x8878000A,
     "The request failed because resources, such as a priority level, were already in use by another "
     "caller."},
    {0x88780082, "The object is already initialized. "},
    {0x88780064, "The specified wave format is not supported. "},
    {0x88780096, " The buffer memory has been lost and must be restored. "},
    {0x8878001E, "The control (volume, pan, and so forth) requested by the caller is not available. "},
    {0x80004005, " An undetermined error occurred inside the DirectSound subsystem. "},
    {0x88780032, " This function is not valid for the current state of this object. "},
    {0x80070057, " An invalid parameter was passed to the returning function. "},
    {0x80040110, " The object does not support aggregation. ,"},
    {0x88780078, " No sound driver is available for use. "},
    {0x887800A0, " This value is obsolete and is not used. "},
    {0x8007000E,
     " The DirectSound subsystem could not allocate sufficient memory to complete the caller's request. "},
    {0x88780046, "The caller does not have the priority level required for the function to succeed. "},
    {0x887800AA,
     " The IDirectSound::Initialize method has not been called or has not been called successfully before "
     "other methods were called. "},
    {0x80004001, " The function called is not supported at this time. "},
};

std::string_view Describe(SoundError error) {
    for (const auto& [code, text] : Descriptions) {
        // The enum has a fixed 32-bit base, so it can hold codes without an enumerator, such as
        // 0x88780078, and they compare correctly.
        if (SoundError{code} == error) return text;
    }
    return "Unknow Error";
}

}  // namespace

bool ShowDirectSoundError(SoundError error, std::string_view step) {
    // None has no table entry, so past this test it would be shown with the fallback text.
    if (error == SoundError::None) return true;
    platform::ShowBox(Format("Error DirectSound : %s", step), Describe(error),
                      platform::BoxKind::Information);
    return false;
}

}  // namespace vanteris
