#pragma once

// What the programs outside the component (dunel, zur-dev and the benchmarks) set up before they make their
// application object. Without a display they run on Qt's offscreen platform, which says of much that they do on
// purpose, such as raising a window or letting it grow to fit its contents, that it cannot do it; those lines, and
// the runtime folder that Qt would otherwise make with a warning, are not worth a word to whoever runs them.

namespace zur::standin {

/// Drops the platform's warnings about what these programs do on purpose, each by its exact text, and passes every
/// other message on to the handler that was in force. Gives the process a runtime folder of its user's, private to
/// it (mode 0700), when XDG_RUNTIME_DIR is not set; a folder of that name that belongs to another user is left alone,
/// and Qt then says why it cannot use it.
void quiet_platform();

} // namespace zur::standin
