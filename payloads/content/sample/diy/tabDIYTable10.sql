CREATE TABLE tabDIYTable10 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F167 varchar(30) NULL,
	F168 nvarchar(20) NULL,
	F169 nvarchar(50) NULL,
	F170 nvarchar(50) NULL,
	F171 nvarchar(50) NULL,
	F172 datetime NULL,
	F173 varchar(20) NULL,
	F174 varchar(18) NULL,
	F175 float NULL,
	F176 image NULL,
	F177 varchar(100) NULL
)

Create CLUSTERED Index tabDIYTable10_ID on tabDIYTable10(ID,iOrd)
