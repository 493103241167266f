#pragma once
// The kinds of enemy ("인싸"): each picks its animation set and whether it walks.
enum class EnemyType { Nomal = 0, Tank = 1, Girl = 2, Couple = 3, Driver = 4, Drunk = 5 };
inline constexpr int kEnemyTypeCount = 6;
