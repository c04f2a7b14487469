#include "motion/ulink.h"

// Link table of the lower body: masses in kg, positions and centres of mass in m.
// The hip yaw-pitch axes are tilted (length sqrt 2), which scales their turn.
const LinkTableRow uLinkTable[14] = {
//   name       mass    mom sis chd  relativePosition      axis          centreOfMass
    {"null",    0,      0,  0,  0,  {0, 0, 0},         {0, 0, 0},   {0, 0, 0}},
    {"BODY",    2.5721f, 0, 0,  2,  {0, 0, 0.149f},    {0, 0, 1},   {0, 0, 0.11834f}},
    {"RLEG_J0", 0,      1,  8,  3,  {0, -0.055f, 0},   {0, 1, 1},   {0, 0, 0}},
    {"RLEG_J1", 0,      2,  0,  4,  {0, 0, 0},         {1, 0, 0},   {0, 0, 0}},
    {"RLEG_J2", 0.49f,  3,  0,  5,  {0, 0, 0},         {0, 1, 0},   {0, 0, -0.05245f}},
    {"RLEG_J3", 0.35f,  4,  0,  6,  {0, 0, -0.135f},   {0, 1, 0},   {0, 0, -0.07464f}},
    {"RLEG_J4", 0,      5,  0,  7,  {0, 0, -0.11f},    {0, 1, 0},   {0, 0, 0}},
    {"RLEG_J5", 0.2f,   6,  0,  0,  {0, 0, 0},         {1, 0, 0},   {0, 0, 0}},
    {"LLEG_J0", 0,      1,  0,  9,  {0, 0.055f, 0},    {0, -1, 1},  {0, 0, 0}},
    {"LLEG_J1", 0,      8,  0,  10, {0, 0, 0},         {1, 0, 0},   {0, 0, 0}},
    {"LLEG_J2", 0.49f,  9,  0,  11, {0, 0, 0},         {0, 1, 0},   {0, 0, -0.05245f}},
    {"LLEG_J3", 0.35f,  10, 0,  12, {0, 0, -0.135f},   {0, 1, 0},   {0, 0, -0.07464f}},
    {"LLEG_J4", 0,      11, 0,  13, {0, 0, -0.11f},    {0, 1, 0},   {0, 0, 0}},
    {"LLEG_J5", 0.2f,   12, 0,  0,  {0, 0, 0},         {1, 0, 0},   {0, 0, 0}},
};
