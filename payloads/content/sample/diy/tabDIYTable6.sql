CREATE TABLE tabDIYTable6 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F126 varchar(30) NULL,
	F127 nvarchar(100) NULL,
	F128 nvarchar(50) NULL,
	F129 nvarchar(50) NULL,
	F130 nvarchar(50) NULL,
	F131 nvarchar(20) NULL,
	F132 varchar(20) NULL,
	F133 varchar(30) NULL,
	F134 nvarchar(200) NULL,
	F135 float NULL,
	F136 nvarchar(20) NULL,
	F137 nvarchar(100) NULL,
	F138 varchar(30) NULL,
	F139 varchar(30) NULL
)

Create CLUSTERED Index tabDIYTable6_ID on tabDIYTable6(ID,iOrd)
