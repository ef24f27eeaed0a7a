// The steps of the column-corbel engine and of its design print that a row
// of the design-method table names (design_methods_127.cpp). Only the
// engine, its print and the table include this; the engine's and the
// print's records stay complete in their own files.
#pragma once

#include "kaldo_ec2/konsole/engine/design_methods_127.h"

namespace column_engine {

// The tie: lever arm z, Z_A, Z_H and A_s,h; 1 when the method cannot be used.
int Tie_Leonhardt(Engine &g);
int Tie_Grasser(Engine &g);
int Tie_Heft399(Engine &g);
int Tie_Heft430(Engine &g);
int Tie_Heft600(Engine &g);
int Tie_Reineck(Engine &g);
int Tie_Ec2(Engine &g);

// The stirrups: their label and area, and the force the rule used.
void Stirrups_Nominal(Engine &g);
void Stirrups_Grasser(Engine &g);
void Stirrups_Heft399(Engine &g);
void Stirrups_Heft430(Engine &g);
void Stirrups_Heft600(Engine &g);
void Stirrups_Reineck(Engine &g);
void Stirrups_J3(Engine &g);

// The limit of the bearing pressure, N/mm2.
double Bearing_Limit_Old_Methods(const Engine &g);
double Bearing_Limit_Heft430(const Engine &g);
double Bearing_Limit_Reineck(const Engine &g);
double Bearing_Limit_Tie_Node(const Engine &g);

// The print's lines of a method.
void Print_Nothing(const Print &p);
void Print_Strut_Heft399(const Print &p);
void Print_Strut_Heft600(const Print &p);
void Print_Strut_Reineck(const Print &p);
void Print_Strut_Ec2(const Print &p);
void Print_Share_Strut_Heft399(const Print &p);
void Print_Share_T3_Reineck(const Print &p);
void Print_Stirrups_Label(const Print &p);
void Print_Stirrups_Grasser(const Print &p);
void Print_Stirrups_Heft399(const Print &p);
void Print_Stirrups_Heft430(const Print &p);
void Print_Stirrups_Heft600(const Print &p);
void Print_Stirrups_Reineck(const Print &p);
void Print_Stirrups_J3(const Print &p);
void Print_Strut_Width_Leonhardt(const Print &p);
void Print_Strut_Grasser(const Print &p);
void Print_Strut_Heft430(const Print &p);

} // namespace column_engine
