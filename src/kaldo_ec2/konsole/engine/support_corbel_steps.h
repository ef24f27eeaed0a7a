// The steps of the support-corbel engine and of its design print that a
// row of the design-method table names (design_methods_127.cpp). Only the
// engine, its print and the table include this; the engine's and the
// print's records stay complete in their own files.
#pragma once

#include "kaldo_ec2/konsole/engine/design_methods_127.h"

namespace support_engine {

// The lever arm z_k of the corbel tie; 1 when the method cannot be used.
int Lever_Arm_Leonhardt(Engine &g);
int Lever_Arm_Heft399(Engine &g);
int Lever_Arm_Heft430(Engine &g);
int Lever_Arm_Heft600(Engine &g);
int Lever_Arm_Reineck(Engine &g);
int Lever_Arm_Ec2(Engine &g);

// Variante 1: Z, A_s,h and Z_V of the whole load hung up, and the node.
void Variant1_Leonhardt(Engine &g);
void Variant1_Heft399(Engine &g);
void Variant1_Heft430(Engine &g);
void Variant1_Heft600(Engine &g);
void Variant1_Reineck(Engine &g);
void Variant1_Ec2(Engine &g);

// Variante 2: Z, A_s,h and Z_V of the share hung up vertically, and the node.
void Variant2_Leonhardt(Engine &g);
void Variant2_Anchored(Engine &g); // Heft 399, Heft 600
void Variant2_Heft430(Engine &g);
void Variant2_Reineck(Engine &g);
void Variant2_Ec2(Engine &g);

// The limit of the bearing pressure, N/mm2.
double Bearing_Limit_Old_Methods(const Engine &g);
double Bearing_Limit_Heft430(const Engine &g);
double Bearing_Limit_Reineck(const Engine &g);
double Bearing_Limit_Tie_Node(const Engine &g);

// The stirrups, and the slenderness ratio beside them.
void Stirrups_Nominal(Engine &g);
void Stirrups_Heft399(Engine &g);
void Stirrups_Heft430(Engine &g);
void Stirrups_Heft600(Engine &g);
void Stirrups_Reineck(Engine &g);
void Stirrups_J3(Engine &g);

// The anchorage of the beam's field reinforcement.
void No_Field_Anchorage(Engine &g);
void Field_Anchorage_Of_Tie(Engine &g);
void Field_Anchorage_Ec2(Engine &g);

// The note on the slenderness of a single corbel.
void No_Slenderness_Note(const Engine &g);
void Slenderness_Note_Over_Hk(const Engine &g);
void Slenderness_Note_Over_Dk(const Engine &g);
void Slenderness_Note_Reineck(const Engine &g);

// The print's lines of a method.
void Print_Nothing(const Print &c);
void Print_Shear_Lever_Arm(const Print &c);
void Print_Beam_Lever_Arm(const Print &c);
void Print_Nib_Lever_Arm(const Print &c);
void Print_Strut_Heft399(const Print &c);
void Print_Strut_Heft600(const Print &c);
void Print_Checks_Leonhardt(const Print &c);
void Print_Tie_Anchorage(const Print &c);
void Print_Checks_Heft430(const Print &c);
void Print_Checks_Reineck(const Print &c);
void Print_Checks_Ec2(const Print &c);
void Print_Stirrups_Label(const Print &c);
void Print_Stirrups_Heft399(const Print &c);
void Print_Stirrups_Heft430(const Print &c);
void Print_Stirrups_Heft600(const Print &c);
void Print_Stirrups_Reineck(const Print &c);
void Print_Stirrups_J3(const Print &c);
void Print_Field_Anchorage_Of_Tie(const Print &c);
void Print_Field_Anchorage_Ec2(const Print &c);

} // namespace support_engine
