// Standard input through its 128-byte buffer.
#pragma once

namespace console {

/// What PeekByte returns once input has ended.
inline constexpr int kEndOfInput = -1;

/// The next input byte (0 to 255), without consuming it, or kEndOfInput.
/// Input ends for good when a read returns no bytes, when a read fails (its
/// errno is left pending) or at a 0x1A byte; nothing after it is ever seen.
int PeekByte();

/// Consumes the byte PeekByte returned.
void SkipByte();

/// Whether a byte is already in the buffer, so that PeekByte will not wait
/// for the system to deliver one.
bool HasBufferedByte();

/// Starts standard input afresh: an empty buffer, input not ended. For
/// harnesses that run one session after another in one process.
void RestartInput();

}  // namespace console
