#include "menu/main_menu_scene.h"

#include "app/screen.h"

engine::Scene* MainMenuScene::createScene() { return createScreenScene<MainMenuScene>(); }
MainMenuScene* MainMenuScene::create() { return createScreen<MainMenuScene>(); }

bool MainMenuScene::init() { return Layer::init(); }
