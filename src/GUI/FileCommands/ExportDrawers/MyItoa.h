#pragma once
// A 16-bit value as decimal text.

// Writes the value in decimal, a minus sign first when negative, and a NUL into the buffer (at
// least 7 bytes) and returns it. The radix is not used: the text is always decimal.
char* MyItoa(short value, char* buffer, int radix);
