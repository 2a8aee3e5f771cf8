CREATE TABLE tabDIYTable106 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F719 varchar(30) NULL,
	F720 nvarchar(20) NULL,
	F721 varchar(30) NULL,
	F722 datetime NULL,
	F723 nvarchar(50) NULL,
	F724 nvarchar(200) NULL,
	F725 int NULL
)

Create CLUSTERED Index tabDIYTable106_ID on tabDIYTable106(ID)
Create NONCLUSTERED Index I_tabDIYTable106_FVR on tabDIYTable106(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
