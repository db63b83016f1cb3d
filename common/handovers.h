// Every way from one scene to another, one function per hand-over, each doing its steps in the
// order the hand-over table gives them. The leaving scene calls it from inside its handler, so
// the new scene's handler first runs in the next frame while the rest of the leaving handler
// still runs and draws in this one. Whatever the next scene starts from is set by that scene's
// own entry function, called from here.
#pragma once

// The program's start: the title from its first frame, nothing owned, no button held.
void EnterFirstScene();

void HandOverTitleToPrologue(int prologueMusicPlayType);
void HandOverTitleToField();
void HandOverTitleToMusicBox();
void HandOverTitleToBonus();
void HandOverPrologueToField();
void HandOverFieldToConversation();
void HandOverFieldToGameOver();
void HandOverConversationToSecondStage();
void HandOverSecondStageToConversation();
void HandOverSecondStageToGameOver();
void HandOverConversationToEnding();
void HandOverEndingToTitle();
void HandOverGameOverToTitle();
void HandOverMusicBoxToTitle();
void HandOverBonusToTitle();
