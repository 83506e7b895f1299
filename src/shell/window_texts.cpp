#include "shell/window_texts.h"

#include <algorithm>

namespace vorlane::shell {

WindowTexts::WindowTexts()
    : texts_{
          "设置…",
          "文件",
          "关闭窗口",
          "退出",
          "编辑",
          "剪切",
          "复制",
          "粘贴",
          "全选",
          "窗口",
          "最小化",
          "最大化",
          "帮助",
          "关于",
          "页面接连意外退出，没有再重新载入。",
          "页面进程崩溃了。",
          "页面进程用尽了内存。",
          "页面进程被结束了。",
          "已保存的内容都没有丢失。请关闭窗口，再重新打开 Vorlane。",
      } {}

void WindowTexts::replace(const std::vector<std::string>& translations) {
  std::copy_n(translations.begin(), std::min(translations.size(), texts_.size()), texts_.begin());
}

}  // namespace vorlane::shell
