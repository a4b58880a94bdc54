#pragma once

// The sign of an effect decides the colour of the numbers in its description.
// Values are fixed: authored data stores them as integers.
enum class Sign { POSITIVE = 0, NEGATIVE = 1, NEUTRAL = 2, FROM_VALUE = 3 };
