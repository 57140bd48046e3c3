#pragma once

#include "art/art.h"
#include "table/titles.h"
#include "toolkit/controls.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

#include <array>
#include <chrono>

namespace tarlow {

// The top of a symbol picture that waits behind frm1, and of one that stands in the reel window.
inline constexpr Twips waiting_slot_top = 1800;
inline constexpr Twips reel_window_top = 4080;

// One symbol's picture on each of the three reels, left to right.
using PictureArray = std::array<PictureBox, 3>;

// The window and its controls as they are first built. It knows nothing of the rules.
class Layout : public Window {
    using enum Align;
    using enum Colour;
    using enum FirstState;

public:
    Layout();

    // The order is front to back. A reel's pictures come out from behind frm1, and slide away
    // behind its hold button and frm2.
    // clang-format off
    //                                   left   top  width height
    Button       cmdquit      {this,  { 1200, 8160,  1215,  375}, dark_orange, "QUIT", hidden};
    PictureBox   pic6         {this,  { 8640, 1680,  2895, 4660}, load_picture(art::pay_table)};
    Frame        frm6         {this,  { 8280, 4080,   135, 3255}, button_face};
    Frame        frm5         {this,  { 5880, 4080,   135, 3255}, button_face};
    Frame        frm4         {this,  { 3480, 4080,   135, 3255}, button_face};
    Frame        frm3         {this,  { 1080, 4080,   135, 3255}, button_face};
    Button       cmd4         {this,  { 6000, 7560,  2295,  975}, cyan,    "START",    shown};
    Frame        frm2         {this,  { 1080, 7320,  7335, 1335}, grey};
    Button       Cmdpause     {&frm2, {  120,  360,  1215,  375}, orange,  "PAUSE",    hidden};
    Button       cmdnew       {&frm2, { 2520,  240,  2295,  975}, magenta, "NEW GAME", hidden};
    Button       cmd3         {this,  { 6000, 6360,  2295,  975}, red,     "",         disabled};
    Button       cmd2         {this,  { 3600, 6360,  2295,  975}, red,     "",         disabled};
    Frame        frm1         {this,  { 1080, 1680,  7335, 2415}, grey};
    Button       cmd1         {this,  { 1200, 6360,  2295,  975}, red,     "",         disabled};
    PictureArray pic5         = on_each_reel(   2280, load_picture(art::cruise_liner));
    PictureArray pic4         = on_each_reel(   2160, load_picture(art::ferry));
    PictureArray pic3         = on_each_reel(   2040, load_picture(art::tug));
    PictureArray pic2         = on_each_reel(   1920, load_picture(art::rowing_boat));
    PictureArray pic1         = on_each_reel(   1800, load_picture(art::life_ring));
    Label        Lblver       {this,  {    0, 6840,  1095,  255}, yellow, "Ver. 1.01", centred, shown};
    Label        Lblpause     {this,  {10080, 6720,  1575,  375}, red,    "Paused",    left,    hidden};
    Label        lbltime      {this,  {10080, 6720,  1575,  255}, red,    "Time's up", left,    hidden};
    Label        lblclocksek  {this,  { 9480, 6720,   375,  255}, red,    " 00",       left,    shown};
    Label        lblclockkaks {this,  { 9360, 6720,   135,  255}, red,    ":",         right,   shown};
    Label        lblclockmin  {this,  { 9000, 6720,   375,  255}, red,    " 15",       right,   shown};
    Lines        Line2        {this,  {  120, 1680,   360, 4920}, yellow, side_title()};
    Label        lbleuro2     {this,  {11160, 8040,   255,  375}, green,  "€",         left,    hidden};
    Label        lbleuro1     {this,  {11160, 7560,   255,  375}, green,  "€",         left,    shown};
    Lines        Line1        {this,  {  120,  120, 12600, 1200}, yellow, top_title()};
    Label        lblwritten   {this,  { 9480, 8760,  3255,  375}, red,    "Written by Norvane", left, shown, Font::credit};
    Label        lblzeb       {this,  {  120, 8760,  1935,  375}, green,  "Norvane",   left,    shown, Font::credit};
    Label        lblvoitto    {this,  {10080, 8040,   855,  375}, green,  " 0",        right,   hidden};
    Label        lblwon       {this,  { 9000, 8040,   975,  375}, green,  " Won :",    left,    hidden};
    Label        lblsaldo     {this,  {10080, 7560,   855,  375}, green,  " 5",        right,   shown};
    Label        lblmoney     {this,  { 9000, 7560,   975,  375}, green,  " Money :",  left,    shown};
    // clang-format on

    Timer tmr1{std::chrono::milliseconds{10}};   // the random ticker
    Timer tmr2{std::chrono::milliseconds{1000}}; // the game clock
    Timer tmr3{std::chrono::milliseconds{5}};    // the spin engine

private:
    PictureArray on_each_reel(Twips top, const Picture& picture);
};

} // namespace tarlow
