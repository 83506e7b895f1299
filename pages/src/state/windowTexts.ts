import { deferText, translate } from "../i18n/translate";

/**
 * The native window's own texts, in the order in which it takes them: its menu, the settings item first, then what it
 * shows when the page keeps failing.
 */
const windowTexts = [
  deferText("设置…"),
  deferText("文件"),
  deferText("关闭窗口"),
  deferText("退出"),
  deferText("编辑"),
  deferText("剪切"),
  deferText("复制"),
  deferText("粘贴"),
  deferText("全选"),
  deferText("窗口"),
  deferText("最小化"),
  deferText("最大化"),
  deferText("帮助"),
  deferText("关于"),
  deferText("页面接连意外退出，没有再重新载入。"),
  deferText("页面进程崩溃了。"),
  deferText("页面进程用尽了内存。"),
  deferText("页面进程被结束了。"),
  deferText("已保存的内容都没有丢失。请关闭窗口，再重新打开 Vorlane。"),
];

/** In the current interface language. */
export const translatedWindowTexts = () => windowTexts.map((text) => translate(text));
