// Marks the page as read from the app's own package, so a reader knows it needs no connection.
document.getElementById("note").textContent += " This page comes with the app and opens offline.";
