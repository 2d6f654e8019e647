// One slot of the player register, byte for byte as it lies in the file.
#pragma once

#include <cstddef>
#include <cstdint>

#define MAX_PLAYERS 250
#define PLAYER_NAME_SIZE 30          // 29 characters and the terminating zero
#define REGISTER_FILE_SIZE (MAX_PLAYERS * 40)

#pragma pack(push, 1)
struct PlayerRecord {
    char name[PLAYER_NAME_SIZE];     // code page 1253, zero-terminated; empty slot: name[0] == 0
    std::int16_t goalAccuracy;       // percent
    std::int16_t goalSpeed;          // characters per minute
    std::int16_t practiceLesson;
    std::int16_t practiceExercise;
    std::int16_t examScore;
};
#pragma pack(pop)

static_assert(sizeof(PlayerRecord) == 40, "a register record is 40 bytes");
static_assert(offsetof(PlayerRecord, goalAccuracy) == 30);
static_assert(offsetof(PlayerRecord, goalSpeed) == 32);
static_assert(offsetof(PlayerRecord, practiceLesson) == 34);
static_assert(offsetof(PlayerRecord, practiceExercise) == 36);
static_assert(offsetof(PlayerRecord, examScore) == 38);
// The register is stored little-endian, as the records lie in memory here.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian host expected");
