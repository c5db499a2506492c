#pragma once

// Tests that catch a slow algorithm give it a time budget; under the sanitizers every step is
// several times slower, so the budget stretches by as much.
#ifdef QUORVALE_SANITIZE
inline constexpr int TimeBudgetScale = 5;
#else
inline constexpr int TimeBudgetScale = 1;
#endif
