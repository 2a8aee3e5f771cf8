CREATE TABLE tabEnterprise (
	EnterID int NOT NULL PRIMARY KEY,
	sName nvarchar(100) NOT NULL,
	sShortName nvarchar(50) NULL,
	sAddress nvarchar(200) NULL,
	sPhone varchar(30) NULL,
	sTaxNo varchar(30) NULL,
	sBank nvarchar(100) NULL,
	sAccount varchar(40) NULL,
	imgLogo image NULL
)
