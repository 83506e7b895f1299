import type { Texts } from "../tables";

// Episode lists, the pages of shows, and the ways to add one.
export default {
  有字幕: ["Subtitled", "字幕あり", "有字幕"],
  简介: ["Notes", "概要", "簡介"],
  下载中: ["Downloading", "ダウンロード中", "下載中"],
  "下载中 {pct}%": ["Downloading {pct}%", "ダウンロード中 {pct}%", "下載中 {pct}%"],
  已听完: ["Finished", "再生済み", "已聽完"],
  本周: ["This week", "今週", "本週"],
  本月: ["This month", "今月", "本月"],
  更早: ["Earlier", "それ以前", "更早"],
  这里还没有内容: ["Nothing here yet", "まだ何もありません", "這裡還沒有內容"],
  "新的内容到了，会出现在这里": [
    "New episodes will appear here",
    "新しいエピソードはここに表示されます",
    "新的內容到了，會出現在這裡",
  ],
  "夜深了，听完这期早点休息": [
    "It's late. Get some rest after this one",
    "夜も更けました。これを聴いたら休みましょう",
    "夜深了，聽完這期早點休息",
  ],

  // A show's page
  "YouTube 频道": ["YouTube channel", "YouTube チャンネル", "YouTube 頻道"],
  小宇宙: ["Xiaoyuzhou", "小宇宙", "小宇宙"],
  播客: ["Podcast", "ポッドキャスト", "播客"],
  频道: ["Channel", "チャンネル", "頻道"],
  查看原文: ["Show original", "原文を見る", "查看原文"],
  播放全部: ["Play all", "すべて再生", "播放全部"],
  "按列表顺序连着播放没听完的 {n} 集": [
    "Play the {n} unfinished episodes in the order listed",
    "聴き終えていない {n} 本をリストの順に再生",
    "按列表順序連著播放沒聽完的 {n} 集",
  ],
  取消订阅: ["Unsubscribe", "登録を解除", "取消訂閱"],
  "取消订阅「{name}」？": ["Unsubscribe from “{name}”?", "「{name}」の登録を解除しますか？", "取消訂閱「{name}」？"],
  "已生成的字幕、精读和收听进度会保留。": [
    "Subtitles already made, deep reads and your progress are kept.",
    "作成済みの字幕、精読、再生位置は残ります。",
    "已產生的字幕、精讀和收聽進度會保留。",
  ],
  这档节目有柏岩精读版: [
    "This show has a Brenik deep-read edition",
    "この番組には Brenik 精読版があります",
    "這檔節目有柏岩精讀版",
  ],
  "中文标题、每期精读长文和原文文稿，点击查看": [
    "Chinese titles, a long article for each episode and the transcript. Take a look",
    "中国語のタイトル、各回の精読記事、原文の書き起こしを見る",
    "中文標題、每期精讀長文和原文文稿，點一下查看",
  ],
  全部单集: ["All episodes", "すべてのエピソード", "全部單集"],
  未听: ["Unplayed", "未再生", "未聽"],
  搜索结果: ["Search results", "検索結果", "搜尋結果"],
  "搜索本节目（⌘F）": ["Search this show (⌘F)", "この番組を検索（⌘F）", "搜尋本節目（⌘F）"],
  "搜索本节目的单集、简介和字幕": [
    "Search this show's episodes, notes and subtitles",
    "この番組のエピソード、概要、字幕を検索",
    "搜尋本節目的單集、簡介和字幕",
  ],
  清除搜索: ["Clear the search", "検索をクリア", "清除搜尋"],
  "找到 {n} 集": ["Episodes found: {n}", "{n} 本見つかりました", "找到 {n} 集"],
  点字幕匹配会从那一句开始播放: [
    "Click a subtitle match to play from that line",
    "字幕の一致をクリックすると、その行から再生します",
    "點符合的字幕會從那一句開始播放",
  ],
  "没有找到「{q}」": ["Nothing found for “{q}”", "「{q}」は見つかりませんでした", "沒有找到「{q}」"],
  "搜索范围是标题、简介和已有字幕的单集": [
    "The search covers titles, notes and existing subtitles",
    "検索の対象はタイトル、概要、作成済みの字幕です",
    "搜尋範圍是標題、簡介和已有字幕的單集",
  ],
  按月份筛选: ["Filter by month", "月で絞り込む", "按月份篩選"],
  上一年: ["Previous year", "前の年", "上一年"],
  下一年: ["Next year", "次の年", "下一年"],
  "{n} 期": ["{n} episodes", "{n} エピソード", "{n} 期"],
  "{month} · {n} 期": ["{month} · {n} ep.", "{month} · {n} 本", "{month} · {n} 期"],
  "{month}没有节目": ["No episodes in {month}", "{month}の配信はありません", "{month}沒有節目"],

  // Discovering and previewing
  "精选海外与中文好节目，订阅后字幕和中文翻译开箱即用。想找别的节目，用上方搜索框。": [
    "Hand-picked shows in English and Chinese, with subtitles and Chinese translation ready to go. For anything else, use the search above.",
    "海外と中国語の良質な番組を厳選。登録すれば字幕と中国語訳をすぐに使えます。ほかの番組は上の検索欄からどうぞ。",
    "精選海外與中文好節目，訂閱後字幕和中文翻譯開箱即用。想找別的節目，用上方搜尋框。",
  ],
  "柏岩精读 · 中文标题、精读长文与原文文稿": [
    "Brenik deep read · Chinese titles, long articles and transcripts",
    "Brenik 精読 · 中国語のタイトル、精読記事、書き起こし",
    "柏岩精讀 · 中文標題、精讀長文與原文文稿",
  ],
  已订阅: ["Subscribed", "登録済み", "已訂閱"],
  "已订阅 · 查看": ["Subscribed · View", "登録済み · 表示", "已訂閱 · 查看"],
  "已订阅「{name}」": ["Subscribed to “{name}”", "「{name}」を登録しました", "已訂閱「{name}」"],
  "{n} 期节目 · 不订阅也可以直接收听": [
    "{n} episodes · Listen without subscribing",
    "{n} 本 · 登録しなくても聴けます",
    "{n} 期節目 · 不訂閱也可以直接收聽",
  ],
  "正在更新…": ["Updating…", "更新中…", "正在更新…"],

  // Adding
  "链接或 RSS": ["Link or RSS", "リンク / RSS", "連結或 RSS"],
  导入订阅: ["Import", "登録を取り込む", "匯入訂閱"],
  "节目名，比如 Acquired、硅谷101": [
    "A show's name, such as Acquired or Hard Fork",
    "番組名（例：Acquired、Hard Fork）",
    "節目名稱，例如 Acquired、矽谷101",
  ],
  "这是一个链接，回车直接添加": [
    "That's a link. Press Enter to add it",
    "リンクです。Enter で追加できます",
    "這是一個連結，按 Enter 直接新增",
  ],
  "搜索 Apple Podcasts 上的节目，中英文名都可以。YouTube 频道或小宇宙请用「链接或 RSS」。": [
    "Search Apple Podcasts by a show's English or Chinese name. For YouTube channels and Xiaoyuzhou, use “Link or RSS”.",
    "Apple Podcasts の番組を英語名や中国語名で検索できます。YouTube チャンネルや小宇宙は「リンク / RSS」から追加してください。",
    "搜尋 Apple Podcasts 上的節目，中英文名都可以。YouTube 頻道或小宇宙請用「連結或 RSS」。",
  ],
  "没有找到，换个关键词，或者用「链接或 RSS」添加": [
    "Nothing found. Try other words, or add it under “Link or RSS”",
    "見つかりません。キーワードを変えるか、「リンク / RSS」から追加してください",
    "沒有找到，換個關鍵字，或者用「連結或 RSS」新增",
  ],
  "粘贴 YouTube / Apple Podcasts / 小宇宙 / RSS 链接": [
    "Paste a YouTube, Apple Podcasts, Xiaoyuzhou or RSS link",
    "YouTube / Apple Podcasts / 小宇宙 / RSS のリンクを貼り付け",
    "貼上 YouTube / Apple Podcasts / 小宇宙 / RSS 連結",
  ],
  "频道（@名字 / 频道链接 / 播放列表），或单个视频链接": [
    "a channel (@handle, link or playlist) or a single video",
    "チャンネル（@ハンドル / リンク / 再生リスト）または動画のリンク",
    "頻道（@名字 / 頻道連結 / 播放清單），或單部影片連結",
  ],
  节目链接: ["a show's link", "番組のリンク", "節目連結"],
  节目或单集链接: ["a show's or an episode's link", "番組またはエピソードのリンク", "節目或單集連結"],
  "任意播客 {rss} 地址": ["The {rss} address of any podcast", "ポッドキャストの {rss} アドレス", "任意播客 {rss} 位址"],

  // Importing
  "YouTube 订阅": ["YouTube subscriptions", "YouTube の登録チャンネル", "YouTube 訂閱"],
  "读取你在浏览器里登录的 YouTube，一次导入所有订阅的频道。": [
    "Uses the YouTube sign-in of your browser to import all your channels at once.",
    "ブラウザでログイン中の YouTube から、登録チャンネルをまとめて取り込みます。",
    "讀取你在瀏覽器裡登入的 YouTube，一次匯入所有訂閱的頻道。",
  ],
  从浏览器导入: ["Import from the browser", "ブラウザから取り込む", "從瀏覽器匯入"],
  "登录信息只在本机读取，读完就删除，不会上传。": [
    "Your sign-in is read on this computer only, deleted afterwards and never uploaded.",
    "ログイン情報はこのコンピュータ内でのみ読み取り、すぐに削除します。アップロードはしません。",
    "登入資訊只在本機讀取，讀完就刪除，不會上傳。",
  ],
  "系统会问是否允许 Vorlane 读取 {name} 的数据，选「允许」。": [
    "The system will ask whether Vorlane may read {name}'s data; choose “Allow”.",
    "Vorlane に {name} のデータの読み取りを許可するか聞かれたら、「許可」を選んでください。",
    "系統會問是否允許 Vorlane 讀取 {name} 的資料，選「允許」。",
  ],
  "Safari 需要先在 系统设置 › 隐私与安全性 › 完全磁盘访问权限 里允许 Vorlane。": [
    "For Safari, first allow Vorlane in System Settings › Privacy & Security › Full Disk Access.",
    "Safari の場合は、先に システム設定 › プライバシーとセキュリティ › フルディスクアクセス で Vorlane を許可してください。",
    "Safari 需要先在 系統設定 › 隱私權與安全性 › 完全取用磁碟 裡允許 Vorlane。",
  ],
  "小宇宙和其他播客 App": [
    "Xiaoyuzhou and other podcast apps",
    "小宇宙などのポッドキャストアプリ",
    "小宇宙和其他播客 App",
  ],
  "导入订阅文件：OPML（小宇宙、Pocket Casts、Overcast 等），或 Google Takeout、NewPipe、FreeTube 的导出。": [
    "Import a file of subscriptions: OPML (Xiaoyuzhou, Pocket Casts, Overcast and others), or an export from Google Takeout, NewPipe or FreeTube.",
    "登録のファイルを取り込みます：OPML（小宇宙、Pocket Casts、Overcast など）、または Google Takeout、NewPipe、FreeTube の書き出し。",
    "匯入訂閱檔案：OPML（小宇宙、Pocket Casts、Overcast 等），或 Google Takeout、NewPipe、FreeTube 的匯出檔。",
  ],
  选择文件: ["Choose a file", "ファイルを選択", "選擇檔案"],
  "小宇宙怎么导出？": ["How do I export from Xiaoyuzhou?", "小宇宙から書き出すには？", "小宇宙怎麼匯出？"],
  "打开小宇宙 App，进入「我的」→「订阅」": [
    "In the Xiaoyuzhou app, go to “我的” (Me) → “订阅” (Subscriptions)",
    "小宇宙アプリで「我的」→「订阅」を開く",
    "開啟小宇宙 App，進入「我的」→「訂閱」",
  ],
  "点右上角的分享按钮，选「导出 OPML」": [
    "Tap the share button at the top right and choose “导出 OPML” (Export OPML)",
    "右上の共有ボタンから「导出 OPML」を選ぶ",
    "點右上角的分享按鈕，選「匯出 OPML」",
  ],
  "把文件存到电脑上，在这里选择它": [
    "Save the file to this computer and choose it here",
    "ファイルをコンピュータに保存し、ここで選択する",
    "把檔案存到電腦上，在這裡選擇它",
  ],
  文件里没有找到订阅: ["No subscriptions were found", "登録が見つかりませんでした", "檔案裡沒有找到訂閱"],
  "找到 {n} 个，其中 {m} 个还没订阅": [
    "Found {n}, of which {m} not yet subscribed",
    "{n} 件のうち {m} 件が未登録です",
    "找到 {n} 個，其中 {m} 個還沒訂閱",
  ],
  全选: ["Select all", "すべて選択", "全選"],
  全不选: ["Select none", "選択を解除", "全不選"],
  "订阅 {n} 个": ["Subscribe to {n}", "{n} 件を登録", "訂閱 {n} 個"],
  "正在订阅 {done} / {total}": ["Subscribing {done} / {total}", "登録中 {done} / {total}", "正在訂閱 {done} / {total}"],
  "已导入 {n} 个订阅": ["Subscriptions imported: {n}", "{n} 件の登録を取り込みました", "已匯入 {n} 個訂閱"],
  "已导入 {n} 个，{f} 个没有成功": [
    "{n} imported, {f} failed",
    "{n} 件を取り込み、{f} 件は失敗しました",
    "已匯入 {n} 個，{f} 個沒有成功",
  ],
} satisfies Texts;
