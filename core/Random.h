#pragma once

// Uniform draws from two independent generators, each seeded on first use from the system's random
// source, or from KESTRUNE_SEED (default 1) in headless runs.

// a + u (b - a), u in [0, 1].
float RandomFloat(float a, float b);
// a + round((b - a) u): every integer of [a, b], the two ends half as often.
int RandomInt(int a, int b);
