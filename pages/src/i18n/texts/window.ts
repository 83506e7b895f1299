import type { Texts } from "../tables";

// The native window's own texts: its menu, and what it shows when the page keeps failing.
export default {
  文件: ["File", "ファイル", "檔案"],
  关闭窗口: ["Close Window", "ウィンドウを閉じる", "關閉視窗"],
  退出: ["Quit", "終了", "結束"],
  剪切: ["Cut", "切り取り", "剪下"],
  粘贴: ["Paste", "貼り付け", "貼上"],
  最小化: ["Minimize", "最小化", "最小化"],
  最大化: ["Maximize", "最大化", "最大化"],
  帮助: ["Help", "ヘルプ", "說明"],
  "页面接连意外退出，没有再重新载入。": [
    "The page quit unexpectedly several times in a row, so it was not loaded again.",
    "ページが続けて予期せず終了したため、再読み込みを止めました。",
    "頁面接連意外結束，沒有再重新載入。",
  ],
  "页面进程崩溃了。": ["The page's process crashed.", "ページのプロセスがクラッシュしました。", "頁面處理程序崩潰了。"],
  "页面进程用尽了内存。": [
    "The page's process ran out of memory.",
    "ページのプロセスがメモリを使い果たしました。",
    "頁面處理程序用盡了記憶體。",
  ],
  "页面进程被结束了。": [
    "The page's process was ended.",
    "ページのプロセスが終了されました。",
    "頁面處理程序被結束了。",
  ],
  "已保存的内容都没有丢失。请关闭窗口，再重新打开 Vorlane。": [
    "Nothing you saved is lost. Close the window and open Vorlane again.",
    "保存した内容は失われていません。ウィンドウを閉じて、Vorlane を開き直してください。",
    "已儲存的內容都沒有遺失。請關閉視窗，再重新開啟 Vorlane。",
  ],
} satisfies Texts;
