// The host's application numbers (CurOb_Application_Number) of the programs
// of the family that the libraries tell apart. The EC2 programs take 125 to
// 128 in the order of their product codes' letters (X, Y, Z, W), the EC3
// programs 150 to 181.
#pragma once

inline constexpr int kApplicationEc2First = 125;
inline constexpr int kApplicationEc2Last = 128;
inline constexpr int kApplicationEc3First = 150;
inline constexpr int kApplicationEc3Last = 181;

// The first two EC2 programs, whose governing combination is the one of the
// largest reinforcement ratio; the first also keeps a tension across a joint.
inline constexpr int kApplicationEc2XM = kApplicationEc2First;
inline constexpr int kApplicationEc2YM = kApplicationEc2First + 1;
// This program, when the host names none.
inline constexpr int kApplicationCorbel = kApplicationEc2First + 2;
// The EC3 program that may save without computing: its finish dialog asks.
inline constexpr int kApplicationEc3SavesUncomputed = 166;
// A program outside both families whose joints keep a tension too.
inline constexpr int kApplicationJointTension = 50;
