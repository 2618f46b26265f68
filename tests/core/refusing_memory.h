#pragma once
// Stands in for the system's allocator in the memory stop's tests: every request goes to the
// system's allocator, until it is armed; once armed, the first request that the system refuses
// makes it refuse every request after it, as when memory has run out for good.

namespace brelquin::test {

void refuseEverythingAfterTheNextFailure();

}  // namespace brelquin::test
