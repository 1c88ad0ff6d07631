#pragma once

#include "FieldFormats.h"

// The reserved columns that KUNDENTAB and AUFTRAGTAB share, in table order, as in their field lists.
#define TARVIX_RESERVED_FIELDS(F)                                                                            \
    F(RESINT1, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT2, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT3, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT4, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT5, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT6, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT7, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT8, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT9, Integer, 0, "", "", "", kStandard)                                                            \
    F(RESINT10, Integer, 0, "", "", "", kStandard)                                                           \
    F(RESFLOAT1, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT2, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT3, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT4, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT5, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT6, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT7, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT8, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT9, Float, 0, "", "", "", kStandard)                                                            \
    F(RESFLOAT10, Float, 0, "", "", "", kStandard)                                                           \
    F(RESCHAR1, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR2, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR3, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR4, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR5, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR6, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR7, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR8, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR9, String, 30, "", "", "", kStandard)                                                           \
    F(RESCHAR10, String, 30, "", "", "", kStandard)                                                          \
    F(RESDATE1, Date, 0, "", "", "", kStandard)                                                              \
    F(RESDATE2, Date, 0, "", "", "", kStandard)                                                              \
    F(RESSMALL1, SmallInt, 0, "", "", "", kStandard)                                                         \
    F(RESSMALL2, SmallInt, 0, "", "", "", kStandard)
