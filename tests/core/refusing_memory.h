#pragma once
// Stands in for the system's allocator in the memory stop's tests: every request goes to the
// system's allocator until memory is made to run out; from then on every request is refused, the
// first refusal being the failure that starts the stop.

namespace brelquin::test {

void runOutOfMemory();

}  // namespace brelquin::test
